/*
 * Checks how the platform module treats addresses to open and questions about installed packages,
 * then how the desktop opener starts a program. OpenURL filters an address by scheme and
 * characters, records it, and hands https ones to an opener, which the fixture replaces with a
 * fake. HasLaunchIntent answers from a text file in the harness's data folder. The last test uses
 * the real opener, with a script placed in front on PATH.
 */
#include "platform/android/android_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "platform/android/application_id.h"
#include "platform/android/desktop_opener.h"
#include "tests/engine/non_regular_files.h"
#include "tests/engine/scratch_folder.h"

namespace platform {
namespace {

// Keeps the addresses it was given and answers with `works`, so a test can tell an address handed
// over from one just recorded, and can make the handover fail.
class FakeOpener : public AddressOpener {
  public:
    bool Open(const std::string& url) override {
        handed.push_back(url);
        return works;
    }
    std::vector<std::string> handed;
    bool works = true;
};

class AndroidPlatformTest : public ::testing::Test {
  protected:
    // Runs after all members are built, so opener_ is ready although it is declared below. From
    // here on OpenURL reaches the fake and starts no program.
    AndroidPlatformTest() { android_.SetOpener(opener_); }

    void WriteInstalledApps(const std::string& text) const {
        engine::testkit::ScratchFolder::WriteText(harness_.DataFolder() / AndroidPlatform::kInstalledAppsFile,
                                                  text);
    }

    // Declared first because android_ refers into its world, and members are built in order. log_
    // comes last, so it captures what is logged once the harness stands.
    engine::Harness harness_;
    AndroidPlatform& android_ = harness_.world().Module<AndroidPlatform>();
    std::shared_ptr<FakeOpener> opener_ = std::make_shared<FakeOpener>();
    engine::LogCapture log_;
};

TEST_F(AndroidPlatformTest, TheApplicationIdentifierIsTheGamesPackageName) {
    EXPECT_EQ(kApplicationId, "com.sarvoli.game");
}

TEST_F(AndroidPlatformTest, HttpsGoesToTheOpenerAndMarketIsOnlyRecordedAndEveryOtherAddressIsRefused) {
    struct Case {
        std::string url;
        bool recorded;
        bool handedToOpener;
    };
    // The scheme is matched without regard to case, so HTTPS and Market pass. A bare scheme, a
    // space, a control character or a leading dash is refused, even where the rest looks like
    // https.
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=com.other.game", true, true},
        {"HTTPS://play.example/", true, true},
        {"market://details?id=com.other.game", true, false},
        {"http://play.example/", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"https:", false, false},
        {"https://play.example/a b", false, false},
        {"https://play.example/a\tb", false, false},
        {"Market://details?id=com.other.game", true, false},
        {"https://play.example/\x1b[2J", false, false},
        {"-https://play.example/", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // One platform and one opener serve all cases and their lists keep growing, so each case
        // compares with the sizes taken just before its call.
        const std::vector<std::string> recordedBefore = android_.OpenedAddresses();
        const std::size_t handedBefore = opener_->handed.size();
        EXPECT_EQ(AndroidPlatform::Opens(c.url), c.recorded) << c.url;
        EXPECT_EQ(android_.OpenURL(c.url), c.recorded) << c.url;
        EXPECT_EQ(android_.OpenedAddresses().size(), recordedBefore.size() + (c.recorded ? 1 : 0)) << c.url;
        EXPECT_EQ(opener_->handed.size(), handedBefore + (c.handedToOpener ? 1 : 0)) << c.url;
        if (c.handedToOpener) {
            EXPECT_EQ(opener_->handed.back(), c.url);
        }
    }
    EXPECT_TRUE(log_.Contains(engine::log::Level::Info, "market://details?id=com.other.game"));
    // A refused address is logged with its control characters escaped.
    EXPECT_TRUE(log_.Contains(engine::log::Level::Warning, "\\x1b[2J"));
}

TEST_F(AndroidPlatformTest, WithoutAnOpenerOrWhenItFailsTheAddressIsStillRecorded) {
    opener_->works = false;
    // A failed handover shows in the return value, but the address stays in the list. With no
    // opener set there is no handover to fail, so the next call returns true.
    EXPECT_FALSE(android_.OpenURL("https://play.example/one")) << "not handed over";
    android_.SetOpener(nullptr);
    EXPECT_TRUE(android_.OpenURL("https://play.example/two"));
    EXPECT_EQ(android_.OpenedAddresses(),
              (std::vector<std::string>{"https://play.example/one", "https://play.example/two"}));
    EXPECT_TRUE(log_.Contains(engine::log::Level::Warning, "could not be started"));
}

TEST_F(AndroidPlatformTest, InstalledPackagesAreTheExactLinesOfTheFile) {
    EXPECT_FALSE(android_.HasLaunchIntent("com.other.game")) << "no file: nothing is installed";
    // Mixes a CRLF ending, surrounding spaces, an empty line and a last line without a newline.
    // The empty line must not make the empty name count as installed. The first question found no
    // file, so the answers below also show that its absence was not remembered.
    WriteInstalledApps("com.other.game\r\n  com.spaced.game  \n\ncom.Case.Game\ncom.last.game");
    EXPECT_TRUE(android_.HasLaunchIntent("com.other.game"));
    EXPECT_TRUE(android_.HasLaunchIntent("com.spaced.game"));
    EXPECT_TRUE(android_.HasLaunchIntent("com.last.game"));
    EXPECT_TRUE(android_.HasLaunchIntent("com.Case.Game"));
    EXPECT_FALSE(android_.HasLaunchIntent("com.case.game"));
    EXPECT_FALSE(android_.HasLaunchIntent("com.other"));
    EXPECT_FALSE(android_.HasLaunchIntent(""));
}

TEST_F(AndroidPlatformTest, AnInstalledAppsFileThatIsNotARegularFileThrowsInsteadOfHanging) {
    // Opening a pipe that has no writer can block for ever, so the guard stands before the call
    // that might do so.
    const engine::testkit::HangGuard guard;
    engine::testkit::MakeNamedPipe(harness_.DataFolder() / AndroidPlatform::kInstalledAppsFile);
    EXPECT_THROW(static_cast<void>(android_.HasLaunchIntent("com.other.game")), std::runtime_error);
}

// The desktop opener runs the program named xdg-open found on PATH; here that is a script which writes
// its arguments to a file, one per line.
TEST(DesktopOpenerTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    const engine::testkit::ScratchFolder folder;
    const std::filesystem::path script = folder / "xdg-open";
    const std::filesystem::path written = folder / "arguments.txt";
    // The script writes to a .part file and renames it when complete; the loop below waits for the
    // final name and so cannot read half a file.
    engine::testkit::ScratchFolder::WriteText(
        script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + written.string() +
                    ".part\"\nmv \"" + written.string() + ".part\" \"" + written.string() + "\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // In front, so the script is found before an installed xdg-open; the old entries stay because
    // the script itself needs mv.
    ASSERT_EQ(setenv("PATH", (folder.Path().string() + ":" + path).c_str(), 1), 0);

    // A shell would split this at the semicolon and run the substitutions, creating a file named
    // pwned. As a plain argument it arrives unchanged on one line.
    const std::string hostile = "https://play.example/?a=1;touch${IFS}pwned&b=$(touch pwned)`touch pwned`";
    {
        DesktopOpener opener;
        EXPECT_TRUE(opener.Open(hostile));
        // The script may still be running when Open returns, so this polls for up to 500 × 10 ms,
        // five seconds.
        for (int wait = 0; wait < 500 && !std::filesystem::exists(written); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(engine::testkit::ScratchFolder::ReadText(written), hostile + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

}  // namespace
}  // namespace platform
