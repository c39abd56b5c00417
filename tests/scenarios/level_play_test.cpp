#include <gtest/gtest.h>

#include "app/bot/level_bot.h"
#include "tests/scenarios/level_fixture.h"

namespace sarvoli {
namespace {

class LevelPlayTest : public testing::LevelFixture {};

TEST_F(LevelPlayTest, TheBotPlaysTheFirstLevelToItsResult) {
    Launch(1);
    bot::LevelBot player(game->world());
    for (int frame = 0; frame < 30 * 150 && Level()->gameState != GameState::END; ++frame) {
        player.Step();
        game->Frames(1);
    }
    game->Seconds(10);
    const nlohmann::json state = State();
    EXPECT_EQ(Level()->gameState, GameState::END) << state.dump();
    EXPECT_GT(Level()->customerServed, 3) << state.dump();
    EXPECT_GT(Level()->money, 0) << state.dump();
    std::cerr << state.dump() << "\n";
}

}  // namespace
}  // namespace sarvoli
