/*
 * Checks how the program picks and creates its data folder. ResolveDataFolder is given a flag, a
 * made-up environment and a made-up home lookup, so the cases do not depend on the real user's
 * settings. It returns the chosen folder, or an empty path with a reason in the error string. The
 * real password database and the system's temporary folder are used just by the tests about them.
 */
#include "engine/core/data_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "tests/engine/fake_environment.h"
#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

using testkit::FakeEnvironment;
using testkit::ScratchFolder;

class DataFolderTest : public ::testing::Test {
  protected:
    std::string Under(std::string_view name) const { return (folder_ / name).string(); }

    ScratchFolder folder_;
};

TEST_F(DataFolderTest, TheFirstGivenSourceWinsAndTheFolderIsCreated) {
    const std::filesystem::path flag = folder_ / "flag" / "nested";
    // The order is flag, SARVOLI_DATA_DIR, XDG_DATA_HOME, HOME, then the account's home. An empty
    // value counts as not given, even for the flag, and a relative XDG_DATA_HOME is passed over,
    // so "relative/xdg" leads to the folder under HOME. The first two name the folder itself; the
    // others get a subfolder.
    const struct {
        std::optional<std::filesystem::path> flag;
        std::map<std::string, std::string, std::less<>> environment;
        std::filesystem::path expected;
    } cases[] = {
        {flag, {{"SARVOLI_DATA_DIR", Under("env")}, {"HOME", Under("home")}}, flag},
        {std::filesystem::path(), {{"SARVOLI_DATA_DIR", Under("env")}}, folder_ / "env"},
        {std::nullopt,
         {{"SARVOLI_DATA_DIR", Under("env")}, {"XDG_DATA_HOME", Under("xdg")}, {"HOME", Under("home")}},
         folder_ / "env"},
        {std::nullopt,
         {{"SARVOLI_DATA_DIR", ""}, {"XDG_DATA_HOME", Under("xdg")}, {"HOME", Under("home")}},
         folder_ / "xdg" / "sarvoli"},
        {std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", Under("home")}},
         folder_ / "home" / ".local" / "share" / "sarvoli"},
        {std::nullopt,
         {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", Under("home2")}},
         folder_ / "home2" / ".local" / "share" / "sarvoli"},
        {std::nullopt, {}, folder_ / "account" / ".local" / "share" / "sarvoli"},
        {std::nullopt, {{"HOME", ""}}, folder_ / "account" / ".local" / "share" / "sarvoli"},
    };
    const HomeLookup accountHome = [this] { return Under("account"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        std::string error;
        const auto resolved = ResolveDataFolder(c.flag, &error, FakeEnvironment(c.environment), accountHome);
        EXPECT_EQ(resolved, c.expected);
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST_F(DataFolderTest, RelativeOverridesBecomeAbsolute) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    const auto resolved =
        ResolveDataFolder(std::filesystem::path("relative-data"), nullptr, FakeEnvironment({}));
    // The current folder belongs to the whole process, so it is put back before the checks,
    // whatever their outcome.
    std::filesystem::current_path(previous);
    EXPECT_EQ(resolved, folder_ / "relative-data");
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "relative-data"));
}

TEST_F(DataFolderTest, NoSourceIsAnError) {
    std::string error;
    const HomeLookup noAccountHome = [] { return std::nullopt; };
    EXPECT_TRUE(
        ResolveDataFolder(std::nullopt, &error, FakeEnvironment({{"HOME", ""}}), noAccountHome).empty());
    // With both home sources empty, the message must name both places that were tried.
    EXPECT_NE(error.find("HOME"), std::string::npos) << error;
    EXPECT_NE(error.find("password database"), std::string::npos) << error;
}

TEST(PasswordDatabaseHomeTest, IsTheHomeOfTheEffectiveUsersEntry) {
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(PasswordDatabaseHome(), std::optional<std::string>(entry->pw_dir));
}

TEST_F(DataFolderTest, AFileInTheWayIsAnErrorNamingThePath) {
    ScratchFolder::WriteText(folder_ / "taken", "not a folder");
    // Two ways to be blocked: the path is itself a file, or a file stands where its parent should
    // be. The error must name the path asked for, and the file must keep its content.
    for (const auto& blocked : {folder_ / "taken", folder_ / "taken" / "below"}) {
        std::string error;
        EXPECT_TRUE(ResolveDataFolder(blocked, &error, FakeEnvironment({})).empty()) << blocked;
        EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
    }
    EXPECT_EQ(ScratchFolder::ReadText(folder_ / "taken"), "not a folder");
}

TEST(TemporaryDataFolderTest, EachCallGivesAFreshEmptyFolderUnderTheTemporaryFolder) {
    std::string error;
    const auto first = MakeTemporaryDataFolder(&error);
    const auto second = MakeTemporaryDataFolder(&error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_NE(first, second);
    for (const auto& folder : {first, second}) {
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder;
        EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
        // The call leaves its folders in place, so the test removes them itself.
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace engine
