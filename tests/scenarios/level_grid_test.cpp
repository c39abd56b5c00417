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

// The grid shows more levels than fit: a bar beside it with a thumb as long as the part in sight, which
// moves down as the grid is dragged up.
TEST_F(LevelGridTest, ABarBesideTheGridShowsThatItScrolls) {
    SceneOptions options;
    options.afterLoad = [](ProgressManager& progress) { progress.menuTutsDone = true; };
    Launch(std::move(options));
    driver = std::make_unique<testkit::GameDriver>(*game);
    driver->Run("wait //StartButton 10");
    driver->Run("tap //StartButton");
    driver->Run("wait //LevelGrid/Level12 10");
    driver->Run("seconds 1");
    // A panel the menu may open on arrival (the wheel's offer) is closed first, as a player would.
    while (!driver->Run("state")["panels"].empty()) {
        driver->Run("key back");
        driver->Run("seconds 1");
    }
    const nlohmann::json track = driver->Run("get //LevelPanel/ScrollBar")["rect"];
    const nlohmann::json top = driver->Run("get //LevelPanel/ScrollBar/Thumb")["rect"];
    EXPECT_LT(top[3].get<double>(), track[3].get<double>() / 2) << "most of the list is out of sight";
    EXPECT_NEAR(top[1].get<double>(), track[1].get<double>(), 1) << "the list starts at its top";

    const nlohmann::json grid = driver->Run("get //LevelPanel/LevelScroll")["rect"];
    const double x = grid[0].get<double>() + grid[2].get<double>() / 2;
    const double y = grid[1].get<double>() + grid[3].get<double>() - 20;
    driver->Run(fmt::format("down 0 {} {}", x, y));
    driver->Run("frames 1");
    for (int step = 1; step <= 10; ++step) {
        driver->Run(fmt::format("move 0 {} {}", x, y - 30 * step));
        driver->Run("frames 1");
    }
    driver->Run("up 0");
    driver->Run("seconds 1");
    const nlohmann::json moved = driver->Run("get //LevelPanel/ScrollBar/Thumb")["rect"];

    EXPECT_GT(moved[1].get<double>(), top[1].get<double>() + 10) << "the thumb follows the list down";
}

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
