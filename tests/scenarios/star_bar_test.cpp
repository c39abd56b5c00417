// The top bar's star bar through a level the bot plays: on every frame each star is lit exactly when the
// money shown has reached its threshold, so a star lights on the frame its money comes in.
#include <gtest/gtest.h>

#include <array>

#include "app/bot/level_bot.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/level/star_indicator.h"
#include "tests/scenarios/booted_level_fixture.h"

namespace sarvoli {
namespace {

class StarBarTest : public testkit::BootedLevelFixture {};

TEST_F(StarBarTest, EachStarLightsOnTheFrameTheMoneyReachesItsThreshold) {
    Launch(1, testkit::TutorialSeen);
    const auto* bar = game->world().FindObjectOfType<StarIndicator>();
    ASSERT_NE(bar, nullptr);
    bot::LevelBot player(game->world());
    std::array<int, 3> litAt{-1, -1, -1};
    for (int frame = 0; frame < 30 * 200 && Level()->gameState != GameState::END; ++frame) {
        player.Step();
        game->Frames(1);
        for (std::size_t k = 0; k < 3; ++k) {
            const bool reached = static_cast<float>(Level()->money) >= Level()->turnover[k];
            ASSERT_EQ(bar->lit[k], reached)
                << "frame " << game->Frame() << " star " << k << " money " << Level()->money;
            const auto* picture = bar->stars[k]->gameObject().GetComponent<engine::Image>();
            ASSERT_EQ(picture->color == engine::Color::White, reached) << "frame " << game->Frame();
            if (reached && litAt[k] < 0) {
                litAt[k] = frame;
            }
        }
    }
    EXPECT_GE(litAt[0], 0) << "the bot earns at least the first star on level 1";
}

}  // namespace
}  // namespace sarvoli
