#include "engine/core/data_folder_lock.h"

#include <gtest/gtest.h>

#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

using testkit::ScratchFolder;

// Each Take opens the lock file afresh, as a second program would, so one process shows the exclusion.
TEST(DataFolderLockTest, OneHolderAtATimeUntilItLetsGo) {
    ScratchFolder folder;
    std::optional<DataFolderLock> first = DataFolderLock::Take(folder.Path());
    EXPECT_EQ(first->Outcome(), DataFolderLock::Result::Held);
    std::string reason;
    EXPECT_EQ(DataFolderLock::Take(folder.Path(), &reason).Outcome(), DataFolderLock::Result::HeldByAnother);
    EXPECT_NE(reason.find(DataFolderLock::kFileName), std::string::npos) << reason;
    first.reset();
    EXPECT_EQ(DataFolderLock::Take(folder.Path()).Outcome(), DataFolderLock::Result::Held);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / DataFolderLock::kFileName)) << "the file stays";
}

TEST(DataFolderLockTest, AFolderWithoutRoomForTheFileCannotBeLocked) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / DataFolderLock::kFileName);  // a folder where the file goes
    EXPECT_EQ(DataFolderLock::Take(folder.Path()).Outcome(), DataFolderLock::Result::CannotCreate);
    EXPECT_EQ(DataFolderLock::Take(folder / "missing").Outcome(), DataFolderLock::Result::CannotCreate);
}

}  // namespace
}  // namespace engine
