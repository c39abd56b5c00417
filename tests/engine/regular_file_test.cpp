/*
 * Tests reading a whole file into a string, where a refusal gives no value and, if the caller
 * passes a string for it, an error text. Files, links and pipes are made in a scratch folder held
 * by the fixture. Besides plain content, the tests cover links, missing paths, things that are not
 * regular files, and the size limit.
 */
#include "engine/core/regular_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/non_regular_files.h"
#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

using testkit::ScratchFolder;

class RegularFileTest : public ::testing::Test {
  protected:
    ScratchFolder folder_;
};

TEST_F(RegularFileTest, ReturnsTheWholeContent) {
    const auto file = folder_ / "data.txt";
    // The length is given because the text holds a zero byte; without it the string would end
    // after "line".
    ScratchFolder::WriteText(file, std::string("line\0two\n", 9));
    std::string error;
    EXPECT_EQ(ReadRegularFile(file, &error), std::string("line\0two\n", 9));
    EXPECT_TRUE(error.empty());
    ScratchFolder::WriteText(file, "");
    EXPECT_EQ(ReadRegularFile(file), "");
    // An empty file still fits a limit of 0.
    EXPECT_EQ(ReadRegularFile(folder_ / "data.txt", nullptr, 0), "");
}

TEST_F(RegularFileTest, FollowsALinkToARegularFile) {
    ScratchFolder::WriteText(folder_ / "target.txt", "through the link");
    std::filesystem::create_symlink(folder_ / "target.txt", folder_ / "link.txt");
    EXPECT_EQ(ReadRegularFile(folder_ / "link.txt"), "through the link");
}

// None of these may block or be read without end; each is refused with a reason that names the path.
TEST_F(RegularFileTest, RefusesWhatItCannotOrShouldNotRead) {
    const testkit::HangGuard guard;
    ScratchFolder::WriteText(folder_ / "eleven.txt", "01234567890");
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that opened it that way would hang.
    testkit::MakeNamedPipe(folder_ / "pipe");
    // Links are judged by what they lead to: this one is refused as a pipe, the dangling one as
    // missing.
    std::filesystem::create_symlink(folder_ / "pipe", folder_ / "link-to-pipe");
    std::filesystem::create_symlink(folder_ / "nowhere", folder_ / "dangling");
    const struct {
        std::filesystem::path file;
        std::uintmax_t limit;
        const char* reason;
    } cases[] = {
        {folder_ / "missing.txt", kDefaultReadLimitBytes, "No such file or directory"},
        {folder_ / "dangling", kDefaultReadLimitBytes, "No such file or directory"},
        {folder_.Path(), kDefaultReadLimitBytes, "not a regular file but a folder"},
        {folder_ / "pipe", kDefaultReadLimitBytes, "not a regular file but a named pipe"},
        {folder_ / "link-to-pipe", kDefaultReadLimitBytes, "not a regular file but a named pipe"},
        {"/dev/zero", kDefaultReadLimitBytes, "not a regular file but a device"},
        {folder_ / "eleven.txt", 10, "11 bytes, more than the limit of 10"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadRegularFile(c.file, &error, c.limit).has_value()) << c.file;
        EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The reason is optional, so the refusal must work without a place to put it.
        EXPECT_FALSE(ReadRegularFile(c.file, nullptr, c.limit).has_value());
    }
    // The limit is inclusive: 11 bytes pass at 11 and were refused at 10.
    EXPECT_EQ(ReadRegularFile(folder_ / "eleven.txt", nullptr, 11), "01234567890");
}

}  // namespace
}  // namespace engine
