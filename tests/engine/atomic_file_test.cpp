#include "engine/core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// The temporary file of a write a kill cut short names its target and its writer; nothing else does.
TEST(TemporaryNameTest, OnlyTheWritersOwnPatternIsATemporaryName) {
    struct Case {
        std::string name;
        std::optional<TemporaryName> expected;
    };
    const std::vector<Case> cases = {
        {".savedata.dat.4242.7.tmp", TemporaryName{"savedata.dat", 4242}},
        {".1-2-3.version.99.0.tmp", TemporaryName{"1-2-3.version", 99}},
        {".a.b.1.2.tmp", TemporaryName{"a.b", 1}},
        {"savedata.dat.4242.7.tmp", std::nullopt},
        {".savedata.dat.tmp", std::nullopt},
        {".savedata.dat.4242.tmp", std::nullopt},
        {".savedata.dat.x.7.tmp", std::nullopt},
        {".savedata.dat.4242.7x.tmp", std::nullopt},
        {".savedata.dat.-4.7.tmp", std::nullopt},
        {"..4242.7.tmp", std::nullopt},
        {".savedata.dat.4242.7.tmp.keep", std::nullopt},
        {".tmp", std::nullopt},
        {"notes.tmp", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TemporaryName> parsed = ParseTemporaryName(c.name);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.name;
        if (parsed) {
            EXPECT_EQ(parsed->target, c.expected->target) << c.name;
            EXPECT_EQ(parsed->writer, c.expected->writer) << c.name;
        }
    }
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

// Runs `body` in a child process, so that what it changes for the whole process (a resource limit, a
// signal disposition, the user) ends with it; returns the child's exit code, or -1 when a signal ended it.
int ExitCodeInAChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a failed replacement must leave: the old file as it was and no temporary beside it. Returns 0 when
// so, else a code that says what went wrong.
int FailedKeepingTheOldFile(const WriteResult& result, const std::filesystem::path& target,
                            std::string_view reason) {
    if (result.ok) {
        return 1;
    }
    if (result.error.find(reason) == std::string::npos) {
        return 2;
    }
    if (ScratchFolder::ReadText(target) != "old") {
        return 3;
    }
    return std::distance(std::filesystem::directory_iterator(target.parent_path()), {}) == 1 ? 0 : 4;
}

// Under a file-size limit the kernel raises SIGXFSZ at the write that passes it, which would end the
// program in the middle of a save; with the signal ignored it is a write error like a full disk.
TEST_F(AtomicFileTest, AFileSizeLimitIsAnOrdinaryWriteError) {
    const auto target = folder_ / "save.bin";
    ScratchFolder::WriteText(target, "old");
    const int code = ExitCodeInAChild([&target] {
        TreatFileSizeLimitAsWriteError();
        const rlimit limit{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 10;
        }
        if (!WriteFileAtomically(target.parent_path() / "small.bin", std::string(100, 'x')).ok) {
            return 11;  // within the limit a write still works
        }
        std::filesystem::remove(target.parent_path() / "small.bin");
        return FailedKeepingTheOldFile(WriteFileAtomically(target, std::string(1000, 'x')), target,
                                       "File too large");
    });
    EXPECT_EQ(code, 0) << "-1: the limit's signal ended the program";
}

// A folder the program may not write in. The test runs as an unprivileged user in a child, since the
// superuser may write anywhere.
TEST_F(AtomicFileTest, AReadOnlyFolderIsAWriteErrorAndTheOldFileStays) {
    const auto target = folder_ / "save.bin";
    ScratchFolder::WriteText(target, "old");
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
    std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write |
                                             std::filesystem::perms::others_read);
    const int code = ExitCodeInAChild([&target] {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            return 10;
        }
        return FailedKeepingTheOldFile(WriteFileAtomically(target, "new"), target, "Permission denied");
    });
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(code, 0);
}

// Where files must be copied to lasting storage after they are written (a browser page), the listener
// hears of each replacement that finished, and of no write that failed.
TEST_F(AtomicFileTest, TheListenerHearsOfEachFinishedReplacementOnly) {
    std::vector<std::filesystem::path> replaced;
    SetFileReplacedListener([&replaced](const std::filesystem::path& target) { replaced.push_back(target); });
    const auto save = folder_ / "save.bin";
    const auto settings = folder_ / "settings.json";
    EXPECT_TRUE(WriteFileAtomically(save, "one").ok);
    EXPECT_TRUE(WriteFileAtomically(settings, "{}").ok);
    EXPECT_TRUE(WriteFileAtomically(save, "two").ok);
    EXPECT_FALSE(WriteFileAtomically(folder_ / "missing" / "save.bin", "lost").ok);
    SetFileReplacedListener({});
    EXPECT_TRUE(WriteFileAtomically(save, "three").ok);
    EXPECT_EQ(replaced, (std::vector<std::filesystem::path>{save, settings, save}));
}

}  // namespace
}  // namespace engine
