// The options panel and the privacy question played through the automation driver: the answer is asked
// once and reaches the networks, the language changes the menu, and a reset starts a new player in the
// same process, with the configuration downloaded again and videos that play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "app/ad_settings.h"
#include "app/desktop_ads.h"
#include "engine/ui/ui_system.h"
#include "game/ads/ads_manager.h"
#include "game/ads/network_ads_wrapper.h"
#include "game/core/accessibility.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "game/shop/upgrade_manager.h"
#include "platform/ads/test_ad_network.h"
#include "platform/http/test_http_client.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// The controls in the panel are reached by adding their path to this one.
constexpr const char* kOptionPanel = "/MenuScreen/Options/OptionPanel/Panel";

// Runs the shipped game in a data folder that outlives a single start, so a test can stop the
// game, start it again and see what was kept.
class OptionsScenario : public testkit::GameFixture {
  protected:
    // A second call within a test is a restart: the old game is gone before the new one starts on
    // the same dataFolder, which still holds the settings and any save from the run before.
    void Boot(SceneOptions options = {}) {
        game.reset();
        driver.reset();
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), std::move(options));
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
        driver = std::make_unique<testkit::GameDriver>(*game);
    }
    json Run(std::string_view command) { return driver->Run(command); }
    // An object without text makes the conversion to a string throw, so a wrong path ends the test
    // and does not pass for an empty text.
    std::string TextAt(const std::string& path) { return Run("get " + path)["text"]; }
    // Meant for a player who has not finished the menu's tutorial: it waits for the skip button
    // and closes the pages, which would otherwise lie in the way of later taps.
    void ToMenu() {
        Run("wait //StartButton 10");
        Run("tap //StartButton");
        Run("wait /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton");
        Run("tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton");
        Run("frames 2");
    }
    void OpenOptions() {
        Run("tap //OptionsButton");
        Run("frames 2");
    }
    // The cast is unchecked, so ask only for a provider whose wrapper is a NetworkAdsWrapper.
    platform::IAdNetwork& Network(AdsProvider provider) {
        return static_cast<NetworkAdsWrapper*>(SessionOf(game->world()).ads.Get()->Wrapper(provider))
            ->Network();
    }

    // Drives the game of the latest Boot and is replaced together with it.
    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(OptionsScenario, ThePrivacyQuestionIsAskedUntilAnsweredAndItsAnswerReachesTheNetworks) {
    // Has to come before Boot: the fixture's settings already hold an answer, and a game that
    // finds one does not ask.
    ForgetPrivacyAnswer();
    Boot();
    Run("wait //AgreeButton 10");
    Run("seconds 1");  // it pops up
    EXPECT_EQ(TextAt("//PrivacyDialog/Panel/Title"), "Your Privacy");
    Run("tap //AgeSlider");
    EXPECT_EQ(TextAt("//PrivacyDialog/Panel/Age"), "My age: 50 years");
    Run("tap //AgreeButton");
    // Read from the stored settings while the game is still running, so an answer kept in memory
    // until exit would fail.
    EXPECT_EQ(StoredSettings().GetInt("PrivacyPref", 0), 1) << "written at once";
    Run("seconds 1");
    EXPECT_FALSE(Run("get /TitleScreen/Privacy/PrivacyDialog")["active"]);
    const auto& appodeal = static_cast<platform::TestAdNetwork&>(Network(AdsProvider::Appodeal));
    ASSERT_TRUE(appodeal.Privacy().has_value());
    EXPECT_EQ(appodeal.Privacy()->gdpr, platform::GdprConsent::NonPersonalized) << "agreed at 50";
    EXPECT_EQ(appodeal.Privacy()->ccpa, platform::CcpaConsent::OptIn);

    Boot();
    Run("wait //StartButton 10");
    // A few frames in which the dialog could still open, so its absence means something.
    Run("frames 5");
    EXPECT_FALSE(Run("get /TitleScreen/Privacy/PrivacyDialog")["active"]) << "answered in the last run";
    // The button opens the question again even though it has been answered, so a player can change
    // the answer.
    Run("tap //PrivacyButton");
    Run("wait //AgreeButton 2");
}

TEST_F(OptionsScenario, TheMenuSpeaksIndonesianAfterTheLanguageIsChanged) {
    Boot();
    ToMenu();
    OpenOptions();
    Run(std::string("tap ") + kOptionPanel + "/Language/Control/IndonesianButton");
    Run("frames 1");
    EXPECT_EQ(TextAt("/MenuScreen/Canvas/LevelPanel/Heading"), "Pilih Level");
    EXPECT_EQ(TextAt(std::string(kOptionPanel) + "/Title"), "Pengaturan");
    EXPECT_EQ(TextAt(std::string(kOptionPanel) + "/Effects/Label"), "Efek Suara");
    EXPECT_EQ(TextAt(std::string(kOptionPanel) + "/CloseButton/Label"), "Tutup");

    Run(std::string("tap ") + kOptionPanel + "/CloseButton");
    // Going back to the title and into the menu again checks the texts of both scenes, not only
    // those in sight when the language was changed.
    Run("tap /MenuScreen/Canvas/NavigationBar/BackButton");
    Run("wait //StartButton 2");
    EXPECT_EQ(TextAt("/TitleScreen/Canvas/NamePlate/Tagline"), "Warung Mirot yang selalu ramai");
    Run("tap //StartButton");
    Run("wait /MenuScreen/Canvas/NavigationBar/BackButton 2");
    EXPECT_EQ(TextAt("/MenuScreen/Canvas/NavigationBar/BackButton/Label"), "Kembali");
    EXPECT_EQ(TextAt("/MenuScreen/Canvas/OptionsButton/Label"), "⚙️ Pengaturan");
}

// Every text on screen by the path of the object that shows it.
json TextsOnScreen(testkit::GameDriver& driver) {
    // Keyed by path, so two readings can be compared text by text. Objects that share a path share
    // an entry, and the last one in the tree stays.
    json texts = json::object();
    const json tree = driver.Run("tree");
    for (const json& object : tree["objects"]) {
        if (object.contains("text")) {
            texts[object["path"].get<std::string>()] = object["text"];
        }
    }
    return texts;
}

// Takes the texts one frame after the switch, then leaves the menu and opens the same panels again
// so that they are built in the new language from the start. A text that was not refreshed by the
// switch differs between the two readings.
TEST_F(OptionsScenario, ALanguageChosenShowsOnEveryTextOnScreenInTheNextFrame) {
    Boot();
    ToMenu();
    // Put at the far end of time, so nothing that waits for it comes due between the two readings
    // and changes the screen.
    SessionOf(game->world()).ChangeProgress()->nextAdTime = engine::DateTime::MaxValue();
    // The upgrade menu is opened under the options so that its texts are part of both readings.
    UpgradeManager::Instance->ShowMenu("Kerupuk");
    OpenOptions();
    Run(std::string("tap ") + kOptionPanel + "/Language/Control/IndonesianButton");
    Run("frames 1");
    const json switched = TextsOnScreen(*driver);

    Run(std::string("tap ") + kOptionPanel + "/CloseButton");
    ChangeScene(SessionOf(game->world()), Constants::TitleScreen);
    Run("wait //StartButton 2");
    ChangeScene(SessionOf(game->world()), Constants::MenuScreen);
    Run("wait //OptionsButton 2");
    Run("frames 2");
    UpgradeManager::Instance->ShowMenu("Kerupuk");
    OpenOptions();
    const json reopened = TextsOnScreen(*driver);
    // Shows that the language did change; had both readings stayed in English, the loop below
    // would find them equal and pass.
    EXPECT_EQ(switched.value(std::string(kOptionPanel) + "/CloseButton/Label", ""), "Tutup");
    for (const auto& [path, text] : reopened.items()) {
        // A text missing from the first reading comes back as null, which equals no string, so it
        // fails under its path.
        EXPECT_EQ(switched.value(path, json()), text) << path;
    }
}

TEST_F(OptionsScenario, TheEffectsVolumeIsHeardWhenItsSliderIsLetGoAndTheBackKeyClosesThePanel) {
    Boot();
    ToMenu();
    OpenOptions();
    Run("state");  // takes the effects played so far
    const std::string slider = std::string(kOptionPanel) + "/Effects/Control/SfxSlider";
    // From the middle of the slider to well past its quiet (left) end, and let go.
    const json rect = Run("get " + slider)["rect"];
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    Run("down 0 " + std::to_string(x) + " " + std::to_string(y));
    Run("frames 1");
    // From the middle, 400 px to the left is beyond the end of any slider up to 800 px wide.
    Run("move 0 " + std::to_string(x - 400) + " " + std::to_string(y));
    Run("frames 2");
    Run("up 0");
    Run("frames 2");
    const json audio = Run("state")["audio"];
    // The list must hold this one sound and nothing else, so a sound at each step of the drag
    // would fail.
    EXPECT_EQ(audio["effects"], json({"instant chime"}));
    EXPECT_EQ(audio["mixer"]["sfxVolume"], -80) << "dragged past the slider's quiet end";
    Run("key back");
    Run("frames 2");
    EXPECT_FALSE(Run("get /MenuScreen/Options/OptionPanel")["active"]) << "the back key closes the panel";
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
}

// Each accessibility row, tapped, switches its own choice in the stored settings at once; the choices are
// there after a restart, and a reset, which deletes only the save, keeps them and the privacy answer.
TEST_F(OptionsScenario, TheAccessibilityChoicesOutliveARestartAndAReset) {
    // The row's object carries the option's key as its name, so the rows are found from the same
    // list that defines the options.
    const auto toggle = [](const Accessibility::Option& option) {
        return std::string(kOptionPanel) + "/" + std::string(option.key) + "/Control/Toggle";
    };
    Boot();
    ToMenu();
    OpenOptions();
    Accessibility expected;
    for (const Accessibility::Option& option : Accessibility::kOptions) {
        SCOPED_TRACE(option.key);
        EXPECT_EQ(TextAt(toggle(option) + "/Label"), "Off");
        Run("tap " + toggle(option));
        expected.*option.field = true;
        // The choices add up in expected and are compared as a whole: a row that switched another
        // row's choice, or undid an earlier one, fails here.
        EXPECT_EQ(Accessibility::Read(StoredSettings()), expected);
        EXPECT_EQ(TextAt(toggle(option) + "/Label"), "On");
        EXPECT_TRUE(Run("get " + toggle(option) + "/Selected")["active"]);
    }

    Boot();
    ToMenu();
    OpenOptions();
    for (const Accessibility::Option& option : Accessibility::kOptions) {
        EXPECT_EQ(TextAt(toggle(option) + "/Label"), "On") << option.key << " after a restart";
    }
    // A save has to exist before the reset, or its absence afterwards would prove nothing.
    SessionOf(game->world()).ChangeProgress()->SaveData();
    ASSERT_TRUE(std::filesystem::exists(dataFolder / "savedata.dat"));
    Run(std::string("tap ") + kOptionPanel + "/ResetButton");
    Run("tap //DialogBox/Panel/Yes");
    Run("frames 2");
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "savedata.dat"));
    Run("wait //StartButton 10");
    // Read anew after the reset, so these are the values on disk and not those of an earlier
    // reading.
    const engine::SettingsStore settings = StoredSettings();
    EXPECT_EQ(Accessibility::Read(settings), expected) << "kept by the reset";
    EXPECT_EQ(settings.GetInt("PrivacyPref", 0), 1);
    ToMenu();
    OpenOptions();
    EXPECT_EQ(TextAt(toggle(Accessibility::kOptions.back()) + "/Label"), "On");
}

// A player with progress resets it: the game starts again from its start scene in the same process, as
// for a new player on a network that answers by hand, keeps the privacy answer, downloads the
// configuration again, and plays a video through the networks configured anew.
TEST_F(OptionsScenario, AResetStartsANewPlayerWhoseVideosPlay) {
    std::string error;
    // The settings are copied into the factory below, which can therefore build the networks again
    // when the game starts over after the reset.
    const std::optional<app::AdSettings> ads =
        app::ReadAdSettings(std::filesystem::path(SARVOLI_ASSET_DIR) / "ads.json", error);
    ASSERT_TRUE(ads) << error;
    // The test keeps a share of the client, so it can answer the requests of both starts and see
    // all that were asked.
    auto http = std::make_shared<platform::TestHttpClient>();
    SceneOptions options;
    options.makeAdNetworks = [ads](engine::Scene& persistent) {
        return app::MakeDesktopAdNetworks(persistent, *ads);
    };
    options.http = http;
    options.configUrl = "https://config.example/ads";
    Boot(options);
    // The request has to be waiting before it can be answered.
    ASSERT_TRUE(game->RunUntil([&http] { return http->Waiting() == 1; }));
    // The first answer orders provider 0 and the one after the reset provider 1, so the order seen
    // at the end can only come from the second download.
    http->Succeed("https://config.example/ads", R"({"AdsOrder":[0],"NextAdsTimer":15})");
    ToMenu();
    // Money and stars unlike a new player's, saved to disk, so a reset that left either behind
    // would show.
    SessionOf(game->world()).ChangeProgress()->money = 777;
    SessionOf(game->world()).ChangeProgress()->starsAchieved["Level1"] = 3;
    SessionOf(game->world()).ChangeProgress()->SaveData();
    OpenOptions();
    Run(std::string("tap ") + kOptionPanel + "/Language/Control/IndonesianButton");
    // Language and text size are both changed before the reset because they fare differently: the
    // language goes back to the system's, while the text size stays.
    Run(std::string("tap ") + kOptionPanel + "/TextSize/Control/Size125");
    Run(std::string("tap ") + kOptionPanel + "/ResetButton");
    EXPECT_EQ(TextAt("//DialogBox/Panel/DialogText"), "Hapus semua progres? Ini tidak bisa dibatalkan.");
    Run("tap //DialogBox/Panel/Yes");
    Run("frames 2");
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "savedata.dat"));
    EXPECT_NE(game->world().GetSceneByName("Intro"), nullptr) << "the start-up chain runs again";

    ASSERT_TRUE(game->RunUntil([&http] { return http->Waiting() == 1; }, 10));
    // Counts every request made so far: one from the first start and one from the start after the
    // reset.
    EXPECT_EQ(std::ranges::count(http->Asked(), std::string("https://config.example/ads")), 2)
        << "downloaded again";
    http->Succeed("https://config.example/ads", R"({"AdsOrder":[1],"NextAdsTimer":15})");
    Run("wait //StartButton 10");
    const json state = Run("state");
    // The expected wallet comes from the shipped catalogue, so a change to the starting amounts
    // needs no change here.
    const StartingWallet& fresh = testkit::ShippedGameAssets()->catalogue.wallet;
    EXPECT_EQ(state["wallet"]["money"], fresh.money);
    EXPECT_EQ(state["wallet"]["token"], fresh.token);
    EXPECT_EQ(state["stars"], json::object());
    // Provider 1 in the second answer is Appodeal, the network whose video is played below.
    EXPECT_EQ(state["adsOrder"], json({"Appodeal"}));
    EXPECT_EQ(SessionOf(game->world()).ChangeProgress()->lang, kEnglish) << "the system's language again";
    EXPECT_FALSE(Run("get /TitleScreen/Privacy/PrivacyDialog")["active"]) << "the answer is kept";
    EXPECT_FLOAT_EQ(game->world().Module<engine::UiSystem>().TextScale(), 1.25f) << "and the text size";

    // The networks of the new start have to load a video first; showing one before it is ready
    // would not test the reward.
    ASSERT_TRUE(game->RunUntil([this] {
        return SessionOf(game->world()).ads.Get()->Wrapper(AdsProvider::Appodeal)->IsRewardedReady();
    }));
    int rewards = 0;
    SessionOf(game->world()).ads.Get()->ShowRewarded([&rewards] { ++rewards; }, nullptr);
    // Six seconds let the video play out; the count must then be exactly 1, neither missed nor
    // given twice.
    Run("seconds 6");
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace sarvoli
