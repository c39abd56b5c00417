/*
 * Checks that the back key closes a games service screen before it acts on the menu underneath.
 * The fixture boots the game with the desktop games service on a temporary account folder and
 * clears the first-start dialog and the tour, so a test begins on a bare menu. Each parameter
 * opens one screen; the shared test body then presses back step by step and reads the scene after
 * the presses that matter. The driver carries both the input and the readings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/desktop_games.h"
#include "engine/core/data_folder.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// One of the desktop games service's own screens, opened from the menu.
struct ServiceScreenCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it below cannot capture; what they need
    // comes in through the driver.
    void (*open)(testkit::GameDriver&);
    const char* screen;
    const char* answer;  // the game's message once the screen is closed; empty: none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ServiceScreenCase; failures then show the case's name instead of its raw bytes.
void PrintTo(const ServiceScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

// Expects the menu to be in front. The notice that follows the sign-in is tapped too, so a case
// that signs in first does not meet it during its own back presses.
void SignIn(testkit::GameDriver& driver) {
    driver.Run("tap //GoogleSignInButton");
    driver.Run("wait //SignInScreen/Card/SignInButton");
    driver.Run("tap //SignInScreen/Card/SignInButton");
    driver.Run("seconds 1");
    driver.Run("tap //Notice/Panel/MsgBox");
}

// The menu of a player who has seen its tour, with the desktop games service and its screens, played
// through the automation driver.
class GamesServiceBackKeyTest : public testkit::GameFixture,
                                public ::testing::WithParamInterface<ServiceScreenCase> {
  protected:
    // The account folder is separate from the save's dataFolder, which the base constructor has
    // already filled with the privacy answer, so that question does not hold up the start.
    GamesServiceBackKeyTest() : account(engine::MakeTemporaryDataFolder()) {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.makeGamesService = [folder = account](engine::Scene& persistent) {
            return app::MakeDesktopGamesService(persistent, folder, testkit::ShippedGameAssets()->screens);
        };
        Launch(options);
        driver = std::make_unique<testkit::GameDriver>(*game);
        Run("wait //StartButton");
        // A first start offers the cloud before anything else.
        Run("wait //DialogBox/Panel/No");
        Run("tap //DialogBox/Panel/No");
        Run("tap //StartButton");
        Run("wait //MenuTutorial/Page0/SkipButton");
        Run("tap //MenuTutorial/Page0/SkipButton");
        Run("frames 2");
    }
    ~GamesServiceBackKeyTest() override { std::filesystem::remove_all(account); }

    json Run(std::string_view command) { return driver->Run(command); }
    // Goes through Ask, not Run, because a closed screen may no longer exist: an answer without an
    // "active" field then reads as not on screen instead of failing the test.
    bool OnScreen(std::string_view path) {
        return driver->Ask("get " + std::string(path)).value("active", false);
    }
    void Back() {
        Run("key back");
        Run("seconds 1");
    }

    std::filesystem::path account;
    // Refers to the harness owned by the base class; as a member of the derived class it is
    // destroyed before the base destructor resets the game.
    std::unique_ptr<testkit::GameDriver> driver;
};

// A case with a message takes three presses: one for the screen, one for the message, one to leave
// the menu for the title. A case without one takes two. A press that did two jobs at once would
// show as the wrong scene.
TEST_P(GamesServiceBackKeyTest, TheBackKeyClosesTheServicesScreenFirstAndReachesNothingBehindIt) {
    const ServiceScreenCase& screen = GetParam();
    screen.open(*driver);
    Run(std::string("wait ") + screen.screen);

    Back();
    EXPECT_FALSE(OnScreen(screen.screen));
    EXPECT_EQ(Run("state")["scene"], "MenuScreen") << "the press went on to the menu behind";
    if (*screen.answer != '\0') {
        EXPECT_EQ(Run("get //NoticeText")["text"], screen.answer);
        Back();
        EXPECT_FALSE(OnScreen("//NoticeText"));
    }
    Back();
    ASSERT_EQ(Run("state")["scene"], "TitleScreen");
    EXPECT_FALSE(OnScreen(screen.screen)) << "left over the title";
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only characters GoogleTest accepts, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Menu, GamesServiceBackKeyTest,
    ::testing::Values(ServiceScreenCase{"SignIn",
                                        [](testkit::GameDriver& driver) {
                                            driver.Run("tap //GoogleSignInButton");
                                        },
                                        "//SignInScreen", "Could not sign in to Google Play Games."},
                      ServiceScreenCase{"SavedGameChooser",
                                        [](testkit::GameDriver& driver) {
                                            SignIn(driver);
                                            driver.Run("tap //SelectSavedGameButton");
                                        },
                                        "//SavedGameChooser", "Error loading game data"},
                      ServiceScreenCase{"Achievements",
                                        [](testkit::GameDriver& driver) {
                                            SignIn(driver);
                                            driver.Run("tap //AchievementsButton");
                                        },
                                        "//AchievementsScreen", ""}),
    [](const ::testing::TestParamInfo<ServiceScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sarvoli
