// The level's tutorial, read through the automation driver as a new player meets it: each page points at
// the thing it names, and the page leaves that thing in sight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/scenarios/booted_level_fixture.h"
#include "tests/scenarios/game_driver.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// A rectangle on screen with y growing downwards, so Bottom is the larger y.
struct Box {
    double x, y, w, h;
    double Right() const { return x + w; }
    double Bottom() const { return y + h; }
};

// The driver gives a rect as x, y, width, height, in that order.
Box BoxOf(const json& rect) {
    return {rect[0].get<double>(), rect[1].get<double>(), rect[2].get<double>(), rect[3].get<double>()};
}

// Boxes that only touch do not overlap: one ending at x 10 and one starting at x 10 give 10 < 10,
// which is false.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

class LevelTutorialTest : public testkit::BootedLevelFixture {};

TEST_F(LevelTutorialTest, EachPagePointsAtWhatItNamesAndLeavesItInSight) {
    Launch(1);
    testkit::GameDriver driver(*game);
    const auto run = [&driver](const std::string& command) { return driver.Run(command); };
    run("wait //TutorialPanel/Page0 10");
    // The pages are taken from the same assets the game loads, so entry k describes the panel Page
    // k and a page added there is tested without a change here.
    const auto& pages = testkit::ShippedGameAssets()->level.tutorial;
    ASSERT_FALSE(pages.empty());
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const std::string page = "//TutorialPanel/Page" + std::to_string(k);
        run("wait " + page + " 5");
        run("frames 2");
        const Box target = BoxOf(run("get /Gameplay/" + pages[k].points)["rect"]);
        const Box arrow = BoxOf(run("get " + page + "/Pointer")["rect"]);
        const Box panel = BoxOf(run("get " + page)["rect"]);
        const double middle = arrow.x + arrow.w / 2;
        EXPECT_TRUE(middle > target.x && middle < target.Right())
            << pages[k].points << ": the arrow is beside it";
        // Measured above or below the target. An arrow ending at 90 over a target starting at 100
        // gives 10. One starting at 140 inside a target that ends at 150 gives -10 and fails, so
        // an arrow lying on its target is caught too.
        const double gap = arrow.Bottom() <= target.y ? target.y - arrow.Bottom() : arrow.y - target.Bottom();
        EXPECT_TRUE(gap >= 0 && gap <= 20) << pages[k].points << ": the arrow stands " << gap << " px away";
        EXPECT_FALSE(Overlap(panel, target)) << pages[k].points << ": the page covers what it names";
        EXPECT_FALSE(Overlap(panel, arrow)) << pages[k].points << ": the page covers its arrow";
        run("tap " + page + "/NextButton");
        run("frames 2");
        // Written as "not true" so that an answer without an active field passes just like a
        // hidden arrow.
        EXPECT_NE(driver.Ask("get " + page + "/Pointer")["active"], true) << "the arrow goes with its page";
    }
}

}  // namespace
}  // namespace sarvoli
