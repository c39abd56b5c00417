#include "engine/core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>

#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

using testkit::ScratchFolder;

class AtomicFileTest : public ::testing::Test {
  protected:
    ScratchFolder folder_;
};

TEST_F(AtomicFileTest, CreatesAFileWithExactlyTheBytesAndNoLeftovers) {
    const std::array bytes = {std::byte{0}, std::byte{0xff}, std::byte{'\n'}, std::byte{'a'}};
    const auto target = folder_ / "save.bin";
    const WriteResult result = WriteFileAtomically(target, bytes);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(ScratchFolder::ReadText(target), std::string("\0\xff\na", 4));
    EXPECT_EQ(folder_.EntryNames(), std::vector<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, ReplacesTheOldContent) {
    const auto target = folder_ / "settings.json";
    ScratchFolder::WriteText(target, "a much longer old content");
    ASSERT_TRUE(WriteFileAtomically(target, "new").ok);
    EXPECT_EQ(ScratchFolder::ReadText(target), "new");
    ASSERT_TRUE(WriteFileAtomically(target, "").ok);
    EXPECT_EQ(ScratchFolder::ReadText(target), "");
    EXPECT_EQ(folder_.EntryNames(), std::vector<std::string>{"settings.json"});
}

TEST_F(AtomicFileTest, NewFilesFollowTheUmask) {
    const mode_t previous = ::umask(022);
    const auto target = folder_ / "shared.txt";
    const bool written = WriteFileAtomically(target, "x").ok;
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

TEST_F(AtomicFileTest, FailuresNameThePathAndReasonAndKeepWhatWasThere) {
    ScratchFolder::WriteText(folder_ / "plain-file", "keep me");
    std::filesystem::create_directory(folder_ / "a-folder");
    ScratchFolder::WriteText(folder_ / "a-folder" / "inside", "keep me too");
    const struct {
        std::filesystem::path target;
        const char* reason;
    } cases[] = {
        {folder_ / "missing" / "save.json", "No such file or directory"},
        {folder_ / "plain-file" / "save.json", "Not a directory"},
        {folder_ / "a-folder", "Is a directory"},
    };
    for (const auto& c : cases) {
        const WriteResult result = WriteFileAtomically(c.target, "new");
        EXPECT_FALSE(result.ok) << c.target;
        EXPECT_NE(result.error.find(c.target.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
    EXPECT_EQ(ScratchFolder::ReadText(folder_ / "plain-file"), "keep me");
    EXPECT_EQ(ScratchFolder::ReadText(folder_ / "a-folder" / "inside"), "keep me too");
    EXPECT_EQ(folder_.EntryNames(), (std::vector<std::string>{"a-folder", "plain-file"}));
}

TEST_F(AtomicFileTest, ReadWholeFileReturnsTheContent) {
    const auto file = folder_ / "data.txt";
    ScratchFolder::WriteText(file, std::string("line\0two\n", 9));
    std::string error;
    EXPECT_EQ(ReadWholeFile(file, &error), std::string("line\0two\n", 9));
    EXPECT_TRUE(error.empty());
    ScratchFolder::WriteText(file, "");
    EXPECT_EQ(ReadWholeFile(file), "");
}

TEST_F(AtomicFileTest, ReadWholeFileRefusesWhatItCannotOrShouldNotRead) {
    ScratchFolder::WriteText(folder_ / "eleven.txt", "01234567890");
    const struct {
        std::filesystem::path file;
        std::uintmax_t limit;
        const char* reason;
    } cases[] = {
        {folder_ / "missing.txt", kDefaultReadLimitBytes, "No such file or directory"},
        {folder_.Path(), kDefaultReadLimitBytes, "not a regular file"},
        {folder_ / "eleven.txt", 10, "11 bytes, more than the limit of 10"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadWholeFile(c.file, &error, c.limit).has_value()) << c.file;
        EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(ReadWholeFile(c.file, nullptr, c.limit).has_value());
    }
    EXPECT_EQ(ReadWholeFile(folder_ / "eleven.txt", nullptr, 11), "01234567890");
}

}  // namespace
}  // namespace engine
