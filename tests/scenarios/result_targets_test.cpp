// The result screen's targets through a played level: each star's threshold under its socket and, under
// the earnings, how far the next star was, for a level ended with 0, 1, 2 and 3 stars in both languages.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/core/localized_text.h"
#include "tests/scenarios/booted_level_fixture.h"

namespace sarvoli {
namespace {

class ResultTargetsTest : public testkit::BootedLevelFixture {
  protected:
    std::string TextOf(std::string_view path) const {
        const engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::Text>()->GetText() : "";
    }
};

TEST_F(ResultTargetsTest, TheResultShowsEachThresholdAndHowFarTheNextStarWas) {
    struct Case {
        int language;
        int stars;    // the stars the money reaches
        int shortBy;  // K short of the next threshold (for three stars: beyond the last)
        std::string line;
    };
    const Case cases[] = {
        {kEnglish, 0, 7, "7 K more for star 1"},
        {kIndonesian, 0, 7, "Kurang 7 K lagi untuk bintang ke-1"},
        {kEnglish, 1, 1, "1 K more for star 2"},
        {kIndonesian, 1, 12, "Kurang 12 K lagi untuk bintang ke-2"},
        {kEnglish, 2, 10, "10 K more for star 3"},
        {kIndonesian, 2, 3, "Kurang 3 K lagi untuk bintang ke-3"},
        {kEnglish, 3, 0, "All three stars won!"},
        {kIndonesian, 3, 40, "Ketiga bintang berhasil diraih!"},
    };
    for (const Case& c : cases) {
        Launch(1, [&c](ProgressManager& progress) {
            testkit::TutorialSeen(progress);
            progress.lang = c.language;
        });
        ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::GAMEPLAY; }, 30));
        GameStates& level = *Level();
        const auto threshold = [&level](int k) { return static_cast<int>(level.turnover[k]); };
        level.money = c.stars < 3 ? threshold(c.stars) - c.shortBy : threshold(2) + c.shortBy;
        level.timer = 0.5;
        ASSERT_TRUE(game->RunUntil(
            [this] {
                const engine::GameObject* screen = Find("//ResultCanvas");
                return screen && screen->ActiveInHierarchy();
            },
            5));
        game->Frames(2);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(TextOf(fmt::format("//ResultCanvas/Panel/Threshold{}", k)),
                      fmt::format("{} K", threshold(k)));
        }
        EXPECT_EQ(TextOf("//ResultCanvas/Panel/NextStar"), c.line) << "money " << level.money;
    }
}

}  // namespace
}  // namespace sarvoli
