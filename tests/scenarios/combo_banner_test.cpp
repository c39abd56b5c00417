// The combo banner through a played level: the bot plays level 1 with its combos, and on every frame the
// banner shows, its rectangle on the 1280 × 720 screen must leave every order balloon, customer and bowl
// uncovered; on every frame no panel of the level covers an order balloon, nor one balloon the other, in both
// languages and at the smallest and largest text size; its texts fit their places. The screen with the banner
// standing beside the most order balloons is drawn to a picture in the test's folder, "combo-banner/".
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/bot/level_bot.h"
#include "app/driver_hooks.h"
#include "engine/sdl/ttf_text_measurer.h"
#include "engine/ui/text_fit_check.h"
#include "engine/ui/ui_system.h"
#include "game/core/localized_text.h"
#include "game/core/text_size.h"
#include "game/level/customer_script.h"
#include "game/level/mirot_script.h"
#include "tests/scenarios/booted_level_fixture.h"
#include "tests/scenarios/screen_pictures.h"

namespace sarvoli {
namespace {

using engine::GameObject;
using engine::ScreenRect;

// The path is looked up again on every frame. The test expects Find to return the banner even
// while it is hidden, and asks ActiveInHierarchy only afterwards.
constexpr const char* kBannerPath = "/Gameplay/Canvas/ComboPanel/Banner";
constexpr int kBannerStandsFrames = 30;  // the slide in has ended

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0,
// width 100, and b at x 100, the test 100 < 0 + 100 fails.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Rounds to whole pixels for the message, so an overlap thinner than a pixel may read as two
// rectangles that merely touch.
std::string Describe(const ScreenRect& rect) {
    return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", rect.x, rect.y, rect.w, rect.h);
}

// The parameter is {language, text size in percent}. Play() must come before Covered() and
// BalloonsCovered(): it fills `rectOf`, and calling an empty std::function throws.
class ComboBannerTest : public testkit::BootedLevelFixture,
                        public ::testing::WithParamInterface<std::tuple<int, int>> {
  protected:
    void SetUp() override {
        pictures.Start();
        // Every parameter set shares this folder; create_directories accepts one that is already
        // there.
        std::filesystem::create_directories(kFolder);
    }

    // Draws the frame to "<language>-<percent>.png".
    void Draw() {
        // The name depends only on the parameters, so a later picture of the same run goes to the
        // same file. The caller draws only when more balloons show than before, which leaves the
        // fullest screen.
        const auto [language, percent] = GetParam();
        pictures.Save(game->world(),
                      fmt::format("{}/{}-{}.png", kFolder, language == kEnglish ? "en" : "id", percent));
    }

    static constexpr const char* kFolder = "combo-banner";

    void Play() {
        const auto [language, percent] = GetParam();
        // The language goes into the progress through Launch's callback, while the text size is
        // applied to the running world below.
        Launch(1, [language](ProgressManager& progress) {
            testkit::TutorialSeen(progress);
            progress.lang = language;
        });
        engine::World& world = game->world();
        world.Module<engine::UiSystem>().SetTextMeasurer(std::make_shared<engine::TtfTextMeasurer>());
        TextSize::Apply(world, percent);
        rectOf = app::CommonDriverHooks(world).rectOf;
    }

    // What the banner covers on this frame, one line per covered thing.
    std::vector<std::string> Covered(const ScreenRect& banner) {
        std::vector<std::string> covered;
        const auto check = [&](const GameObject& object, const std::string& what) {
            // A hidden object cannot be covered, so it gives no line.
            if (!object.ActiveInHierarchy()) {
                return;
            }
            // An object without a screen rectangle is passed over as well.
            if (const std::optional<ScreenRect> rect = rectOf(object); rect && Overlap(banner, *rect)) {
                covered.push_back(fmt::format("frame {}: the banner {} covers {} {}", game->Frame(),
                                              Describe(banner), what, Describe(*rect)));
            }
        };
        for (CustomerScript* customer : game->world().FindObjectsOfType<CustomerScript>()) {
            check(customer->gameObject(), "a customer");
            if (GameObject* cloud =
                    customer->gameObject().Find(std::string(CustomerScript::kBalloonName) + "/Cloud")) {
                check(*cloud, "an order balloon");
            }
        }
        for (MirotScript* bowl : game->world().FindObjectsOfType<MirotScript>()) {
            check(bowl->gameObject(), "a bowl");
        }
        return covered;
    }

    // What covers an order balloon on this frame besides the banner: the level's panels (the top bar's
    // plaques, the pause button, the counter's row of buttons) and the other customer's balloon.
    std::vector<std::string> BalloonsCovered() {
        // Gathered once, since both the panel loop and the balloon pairs below need the same
        // rectangles. The customer's name is kept for the message.
        std::vector<std::pair<std::string, ScreenRect>> clouds;
        for (CustomerScript* customer : game->world().FindObjectsOfType<CustomerScript>()) {
            const GameObject* cloud =
                customer->gameObject().Find(std::string(CustomerScript::kBalloonName) + "/Cloud");
            if (cloud && cloud->ActiveInHierarchy()) {
                if (const std::optional<ScreenRect> rect = rectOf(*cloud)) {
                    clouds.emplace_back(customer->gameObject().Name(), *rect);
                }
            }
        }
        std::vector<std::string> covered;
        for (const char* path : kPanelPaths) {
            const GameObject* panel = Find(path);
            // A path that finds nothing counts like a hidden panel, so the paths in kPanelPaths
            // have to follow the scene's object names.
            const std::optional<ScreenRect> rect =
                panel && panel->ActiveInHierarchy() ? rectOf(*panel) : std::nullopt;
            for (const auto& [customer, cloud] : clouds) {
                if (rect && Overlap(*rect, cloud)) {
                    covered.push_back(fmt::format("frame {}: {} {} covers the order balloon of {} {}",
                                                  game->Frame(), path, Describe(*rect), customer,
                                                  Describe(cloud)));
                }
            }
        }
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            // Starting at i + 1 compares each pair once and no balloon with itself: three balloons
            // give 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < clouds.size(); ++j) {
                if (Overlap(clouds[i].second, clouds[j].second)) {
                    covered.push_back(fmt::format("frame {}: the order balloons of {} and {} overlap",
                                                  game->Frame(), clouds[i].first, clouds[j].first));
                }
            }
        }
        return covered;
    }

    // A panel is checked against the balloons only if its path stands here.
    static constexpr const char* kPanelPaths[] = {
        "/Gameplay/Canvas/TopBar/Money", "/Gameplay/Canvas/TopBar/Timer", "/Gameplay/Canvas/TopBar/StarBar",
        "/Gameplay/Canvas/TopBar/Combo", "/Gameplay/Canvas/PauseButton",  "/Gameplay/Canvas/CounterPanel"};

    // Counts the balloon object itself, not its "Cloud" child, whose rectangle the overlap checks
    // use.
    int BalloonsShown() const {
        int shown = 0;
        for (CustomerScript* customer : game->world().FindObjectsOfType<CustomerScript>()) {
            const GameObject* balloon = customer->gameObject().Find(CustomerScript::kBalloonName);
            shown += balloon && balloon->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    testkit::ScreenPictures pictures;
    std::function<std::optional<ScreenRect>(const GameObject&)> rectOf;
};

// Findings are collected during play and judged after the loop, so one covered balloon does not
// end the run and the failure shows both the number of findings and the first one.
TEST_P(ComboBannerTest, NeitherTheBannerNorAPanelEverCoversAnOrderBalloon) {
    Play();
    bot::LevelBot player(game->world());
    int bannerFrames = 0;
    int balloonsDrawn = 0;
    std::vector<std::string> covered;
    std::vector<std::string> unfit;
    // Stops at the level's end, or after 30 * 200 = 6000 frames if the level does not get there.
    for (int frame = 0; frame < 30 * 200 && Level()->gameState != GameState::END; ++frame) {
        // The bot moves first, then one frame runs, so the checks below see the result of its
        // move.
        player.Step();
        game->Frames(1);
        // Stands before the banner's `continue` lines, because panels and balloons are checked on
        // frames without a banner too.
        for (std::string& line : BalloonsCovered()) {
            covered.push_back(std::move(line));
        }
        const GameObject* banner = Find(kBannerPath);
        ASSERT_NE(banner, nullptr);
        if (!banner->ActiveInHierarchy()) {
            continue;
        }
        const std::optional<ScreenRect> rect = rectOf(*banner);
        ASSERT_TRUE(rect);
        // With y = -80 and height 80 the bottom edge is at 0 and nothing shows; at y = -79 one row
        // is visible and the frame counts.
        if (rect->y + rect->h <= 0) {
            continue;  // still above the screen's top edge
        }
        // The increment is on the left of &&, so every visible frame counts, drawn or not.
        // `balloonsDrawn` starts at 0, so a banner without balloons is not drawn; one balloon and
        // later two make two drawings.
        if (++bannerFrames >= kBannerStandsFrames && BalloonsShown() > balloonsDrawn) {
            balloonsDrawn = BalloonsShown();
            Draw();
        }
        for (std::string& line : Covered(*rect)) {
            covered.push_back(std::move(line));
        }
        // Looks at the texts of the whole world, not just the banner's, on frames where the banner
        // is visible.
        for (const engine::TextFitProblem& problem : engine::FindTextFitProblems(game->world())) {
            unfit.push_back(engine::DescribeTextFitProblem(problem));
        }
    }
    // Without a combo the banner checks would have had nothing to look at and would pass emptily.
    ASSERT_GT(player.Tally().combos, 0) << "the bot played no combo";
    EXPECT_GT(bannerFrames, 0);
    // front() on an empty vector is undefined, hence the guard in the message.
    EXPECT_EQ(covered.size(), 0u) << "first: " << (covered.empty() ? "" : covered.front());
    EXPECT_EQ(unfit.size(), 0u) << "first: " << (unfit.empty() ? "" : unfit.front());
}

// Two languages times two text sizes make four runs.
INSTANTIATE_TEST_SUITE_P(LanguagesAndTextSizes, ComboBannerTest,
                         ::testing::Combine(::testing::Values(kIndonesian, kEnglish),
                                            ::testing::Values(TextSize::kNormal, TextSize::kPercents.back())),
                         [](const auto& info) {
                             // GoogleTest wants names that differ and hold only letters, digits
                             // and underscores, so the percentage is written without its sign.
                             return fmt::format(
                                 "{}At{}", std::get<0>(info.param) == kEnglish ? "English" : "Indonesian",
                                 std::get<1>(info.param));
                         });

}  // namespace
}  // namespace sarvoli
