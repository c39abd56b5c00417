/*
 * Checks which music is audible as a level goes from normal play into a combo, to its end and into
 * a replay. The test steers the level directly through GameStates and reads the music from the
 * driver's `state`.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "tests/scenarios/booted_level_fixture.h"
#include "tests/scenarios/game_driver.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// What a level sounds like, read and played through the automation driver as a test script would.
class LevelMusicTest : public testkit::BootedLevelFixture {
  protected:
    // The driver is made after Launch because it binds to the game that Launch creates.
    void Open() {
        Launch(1, testkit::TutorialSeen);
        driver = std::make_unique<testkit::GameDriver>(*game);
        ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::GAMEPLAY; }, 6));
    }

    json Run(std::string_view command) { return driver->Run(command); }
    json Music() { return Run("state")["audio"]["music"]; }
    // The whole list is compared, so a second track still playing, or silence, fails as surely as
    // the wrong track.
    static json Heard(std::string_view track) { return json::array({{{"track", track}, {"audible", true}}}); }

    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(LevelMusicTest, PlayAgainAfterALevelThatEndedDuringAComboStartsWithTheLevelMusic) {
    Open();
    EXPECT_EQ(Music(), Heard("level music"));

    // Five collections in a row, as the counter reports them.
    for (int collection = 0; collection < 5; ++collection) {
        Level()->ComboAdd(false);
    }
    ASSERT_TRUE(Level()->comboActive);
    EXPECT_EQ(Music(), Heard("combo music")) << "the combo's own music replaces the level's";

    // One second is left while the combo is still active, so the level ends in the middle of it.
    Level()->timer = 1;
    ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::END; }, 3));
    Run("seconds 8");
    EXPECT_EQ(Music(), Heard("combo music"))
        << "the result screen keeps the combo as the level's end left it";

    Run("wait //RestartButton");
    Run("tap //SkipButton");
    Run("tap //RestartButton");
    // Waits for START, the state before play, so the music is checked from the beginning of the
    // new run. Level() can be null while the scene is replaced.
    ASSERT_TRUE(game->RunUntil([this] { return Level() && Level()->gameState == GameState::START; }, 5));
    EXPECT_EQ(Music(), Heard("level music")) << "the level played again is not silent";
}

}  // namespace
}  // namespace sarvoli
