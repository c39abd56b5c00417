#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "app/driver_hooks.h"
#include "engine/automation/driver.h"
#include "tests/scenarios/booted_level_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// What a level sounds like, read and played through the automation driver as a test script would.
class LevelMusicTest : public testkit::BootedLevelFixture {
  protected:
    void Open() {
        Launch(1, testkit::TutorialSeen);
        engine::DriverHooks hooks = app::CommonDriverHooks(game->world());
        hooks.runFrame = [this] { game->Frames(1); };
        driver = std::make_unique<engine::Driver>(game->world(), std::move(hooks));
        ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::GAMEPLAY; }, 6));
    }

    json Run(std::string_view command) {
        json answer = json::parse(driver->Execute(command));
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer.dump();
        return answer;
    }
    json Music() { return Run("state")["audio"]["music"]; }
    static json Heard(std::string_view track) { return json::array({{{"track", track}, {"audible", true}}}); }

    std::unique_ptr<engine::Driver> driver;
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

    Level()->timer = 1;
    ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::END; }, 3));
    Run("seconds 8");
    EXPECT_EQ(Music(), Heard("combo music"))
        << "the result screen keeps the combo as the level's end left it";

    Run("wait //RestartButton");
    Run("tap //SkipButton");
    Run("tap //RestartButton");
    ASSERT_TRUE(game->RunUntil([this] { return Level() && Level()->gameState == GameState::START; }, 5));
    EXPECT_EQ(Music(), Heard("level music")) << "the level played again is not silent";
}

}  // namespace
}  // namespace sarvoli
