// The menu's level buttons for a small save: the stars won on each level, a lock on the levels not open
// yet, and the mark on the next level to play, read through the driver as a tester reads them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "game/core/progress_manager.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

class LevelGridTest : public testkit::GameFixture {
  protected:
    bool Shown(int level, const std::string& part) {
        return driver->Run(fmt::format("get //LevelGrid/Level{:02}/{}", level, part))["active"] == true;
    }

    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(LevelGridTest, EachButtonShowsItsStarsItsLockAndTheNextLevelStandsOut) {
    SceneOptions options;
    options.afterLoad = [](ProgressManager& progress) {
        progress.menuTutsDone = true;
        progress.levelFinished = 5;  // levels 1 to 5 are open; 5 is still to be played
        progress.starsAchieved = {{"Level01", 3}, {"Level02", 2}, {"Level03", 1}, {"Level04", 0}};
    };
    Launch(std::move(options));
    driver = std::make_unique<testkit::GameDriver>(*game);
    driver->Run("wait //StartButton 10");
    driver->Run("tap //StartButton");
    driver->Run("wait //LevelGrid/Level12 10");
    driver->Run("frames 2");

    struct Case {
        int level;
        int stars;
        bool locked;
        bool next;
    };
    for (const Case c : {Case{1, 3, false, false}, Case{2, 2, false, false}, Case{3, 1, false, false},
                         Case{4, 0, false, false}, Case{5, 0, false, true}, Case{6, 0, true, false},
                         Case{12, 0, true, false}}) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Shown(c.level, fmt::format("Star{}", k)), k < c.stars) << c.level << " star " << k;
            EXPECT_EQ(Shown(c.level, fmt::format("StarShadow{}", k)), !c.locked)
                << c.level << ": the stars still to win show only on an open level";
        }
        EXPECT_EQ(Shown(c.level, "Lock"), c.locked) << c.level;
        EXPECT_EQ(Shown(c.level, "NextMark"), c.next) << c.level;
    }
}

}  // namespace
}  // namespace sarvoli
