// Every screen of the game's tour in both languages, at the smallest and the largest text size, for a new
// player and for one who owns everything: each is drawn to a picture (kept in the test's folder,
// "text-size-screens/") and its layout is checked from the layout's own rectangles: no text may run out of
// its parent, cover a sibling's text or a picture beside it, and no two controls a finger can reach may
// overlap. The player plays at the relaxed pace, so the result screen carries its note too.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/bot_session.h"
#include "engine/sdl/ttf_text_measurer.h"
#include "engine/ui/layout_overlap_check.h"
#include "engine/ui/text_fit_check.h"
#include "engine/ui/ui_system.h"
#include "game/core/accessibility.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/core/text_size.h"
#include "game/session/session.h"
#include "game/shop/upgrade_manager.h"
#include "platform/http/test_http_client.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"
#include "tests/scenarios/label_contrast.h"
#include "tests/scenarios/screen_pictures.h"

namespace sarvoli {
namespace {

using nlohmann::json;

struct Tour {
    int lang;
    int percent;  // of the text size
    bool ownsEverything;
};

void PrintTo(const Tour& tour, std::ostream* out) {
    *out << (tour.lang == kEnglish ? "English" : "Indonesian") << ", " << tour.percent << " % text"
         << (tour.ownsEverything ? ", everything owned" : ", a new player");
}
constexpr const char* kConfigUrl = "https://config.example/remote-config.json";
constexpr const char* kPromoUrl = "https://promo.example/list.json";

// The maker's other games as the list server sends them, in the player's language; their pictures never
// come, so the panels keep the stand-in picture.
std::string PromotedGames(int lang) {
    const bool english = lang == kEnglish;
    const auto game = [](const char* package, const char* title, const char* description) {
        return json{{"imageLink", std::string("https://promo.example/") + package + ".png"},
                    {"storeLink", std::string("https://play.example/store/apps/details?id=") + package},
                    {"packageId", package},
                    {"gameTitle", title},
                    {"description", description},
                    {"show", true}};
    };
    return json{{"listProd",
                 {game("com.maker.warung", "Warung Rush",
                       english ? "Serve the whole street before sunset."
                               : "Layani satu jalan sebelum matahari terbenam."),
                  game("com.maker.kopi", "Kopi Kita",
                       english ? "Brew coffee for a busy market." : "Seduh kopi untuk pasar yang ramai.")}}}
        .dump();
}

class TextSizeScreensTest : public testkit::GameFixture, public ::testing::WithParamInterface<Tour> {
  protected:
    void SetUp() override {
        engine::SettingsStore settings = StoredSettings();
        ASSERT_TRUE(TextSize::Store(settings, GetParam().percent));
        Accessibility relaxed;
        relaxed.relaxedPace = true;
        relaxed.Write(settings);
        settings.Save();
        pictures.Start();
        std::filesystem::create_directories(kFolder);
    }

    // The game in the language of the test, laid out with the fonts it is drawn in.
    void Boot() {
        SceneOptions options;
        options.http = http;
        options.configUrl = kConfigUrl;
        options.promoUrl = kPromoUrl;
        if (GetParam().ownsEverything) {
            options.afterLoad = bot::OwnEverything;
        }
        Launch(std::move(options));
        game->world().Module<engine::UiSystem>().SetTextMeasurer(std::make_shared<engine::TtfTextMeasurer>());
        driver = std::make_unique<testkit::GameDriver>(*game);
        ASSERT_TRUE(game->RunUntil([this] { return SessionOf(game->world()).Progress() != nullptr; }, 10));
        SessionOf(game->world()).ChangeProgress()->lang = GetParam().lang;
        // The built-in configuration, as on a run without a network.
        ASSERT_TRUE(game->RunUntil([this] { return http->Waiting() > 0; }, 10));
        http->Fail(kConfigUrl, platform::HttpResult::ConnectionError, "offline");
    }

    json Run(std::string_view command) { return driver->Run(command); }
    void Tap(std::string_view path) {
        Run("wait " + std::string(path) + " 10");
        Run("tap " + std::string(path));
        Run("frames 2");
    }

    // Draws the screen to "<language>-<percent>[-owned]-<name>.png" and notes every text that does not fit
    // on it and every overlap.
    void Check(const std::string& name) {
        Run("seconds 1");  // panels finish appearing
        const Tour tour = GetParam();
        pictures.Save(game->world(),
                      fmt::format("{}/{}-{}{}-{}.png", kFolder, tour.lang == kEnglish ? "en" : "id",
                                  tour.percent, tour.ownsEverything ? "-owned" : "", name));
        for (const engine::TextFitProblem& problem : engine::FindTextFitProblems(game->world())) {
            problems.push_back(name + ": " + engine::DescribeTextFitProblem(problem));
        }
        for (const engine::LayoutOverlap& overlap : engine::FindLayoutOverlaps(game->world())) {
            problems.push_back(name + ": " + engine::DescribeLayoutOverlap(overlap));
        }
        for (const std::string& problem : testkit::LabelContrast::Problems(game->world())) {
            problems.push_back(name + ": " + problem);
        }
        ++screens;
    }

    static constexpr const char* kFolder = "text-size-screens";

    testkit::ScreenPictures pictures;
    std::shared_ptr<platform::TestHttpClient> http = std::make_shared<platform::TestHttpClient>();
    std::unique_ptr<testkit::GameDriver> driver;
    std::vector<std::string> problems;
    int screens = 0;
};

TEST_P(TextSizeScreensTest, NothingOnAnyScreenOverlapsOrRunsOutOfItsPlace) {
    ForgetPrivacyAnswer();
    Boot();
    Run("wait //AgreeButton 10");
    Check("privacy");
    Tap("//AgreeButton");
    Check("title");

    Tap("//StartButton");
    Run("wait //MenuTutorial/Page0/SkipButton 5");
    Check("menu-tour");
    Tap("//MenuTutorial/Page0/SkipButton");
    Check("menu");
    Tap("//OptionsButton");
    Check("options");
    Tap("//OptionPanel/Panel/ResetButton");
    Check("reset-question");
    Tap("//DialogBox/Panel/No");
    Tap("//OptionPanel/Panel/CloseButton");

    UpgradeManager::Instance->ShowMenu("Emping");  // what the shop row's item button does
    Check("shop-item");
    Tap("//BowlSetButton");
    Check("shop-bowls");
    Tap("//BonusButton");
    Check("bonus");
    Run("key back");
    Run("frames 2");
    SessionOf(game->world())
        .notices.Get()
        ->ShowMessage(
            Localized(SessionOf(game->world()), LocalizedText{"Mangkok sudah bersih", "Bowls are clean"}));
    Check("message");
    Run("key back");
    Run("frames 2");
    ASSERT_TRUE(http->Succeed(kPromoUrl, PromotedGames(GetParam().lang)));
    Tap("//CrossPromoButton");
    Check("more-games");
    Run("key back");
    Run("frames 2");

    Tap("/MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01");
    Run("wait //TutorialPanel/SkipButton 10");
    Check("level-tutorial");
    Tap("//TutorialPanel/SkipButton");
    Run("seconds 5");
    Check("level");
    Tap("//PauseButton");
    Check("pause");
    Tap("//ResumeButton");
    Run("wait //ResultCanvas 400");
    Check("result");
    EXPECT_EQ(Run("get //ResultCanvas/Panel/RelaxedNote")["active"], true) << "the result tells the pace";
    EXPECT_NE(Run("get //ResultCanvas/Panel/NextStar")["text"], "")
        << "the next star's distance is checked too";
    EXPECT_NE(Run("get //ResultCanvas/Panel/Threshold2")["text"], "") << "and the thresholds";

    ChangeScene(SessionOf(game->world()), Constants::BowlCleaning);
    Run("wait //PauseButton 10");
    Check("bowl-cleaning");
    ChangeScene(SessionOf(game->world()), Constants::BonusStage);
    Run("seconds 3");
    Check("bonus-stage");
    ChangeScene(SessionOf(game->world()), Constants::TitleScreen);
    Run("wait //StartButton 10");
    Run("key back");
    Check("quit-question");

    EXPECT_EQ(screens, 18);
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

std::vector<Tour> Tours() {
    std::vector<Tour> tours;
    for (const int lang : {kIndonesian, kEnglish}) {
        for (const int percent : {TextSize::kPercents.front(), TextSize::kPercents.back()}) {
            for (const bool owned : {false, true}) {
                tours.push_back({lang, percent, owned});
            }
        }
    }
    return tours;
}

INSTANTIATE_TEST_SUITE_P(LanguagesTextSizesAndPurchases, TextSizeScreensTest, ::testing::ValuesIn(Tours()),
                         [](const auto& info) {
                             return fmt::format(
                                 "{}{}{}", info.param.lang == kEnglish ? "English" : "Indonesian",
                                 info.param.percent, info.param.ownsEverything ? "OwnsAll" : "New");
                         });

}  // namespace
}  // namespace sarvoli
