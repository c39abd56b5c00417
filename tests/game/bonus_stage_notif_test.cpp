#include "game/minigames/bonus_stage_notif.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

// The offer panel on a menu of its own: the store's flags and the clock decide, a draw of the world's
// generator makes the chance.
class BonusStageNotifTest : public testkit::ProgressFixture {
  protected:
    // A menu visit: the offer is built and has its first frame. Returns whether the panel shows.
    bool Visit() {
        engine::GameObject* root = world().CreateObject("BonusStageOffer");
        engine::GameObject* panel = world().CreateObject("BonusStagePanel", root);
        root->AddComponent<BonusStageNotif>()->bonusStagePanel = panel;
        harness().Frames(1);
        const bool shown = panel->ActiveSelf();
        world().Destroy(root);
        return shown;
    }
    // Whether a visit drew from the world's generator: the next number is the one a copy made before
    // the visit gives.
    bool VisitDraws() {
        engine::Random before = world().random();
        Visit();
        return world().random().NextUInt() != before.NextUInt();
    }
    void AdWaitOver() { store().nextAdTime = harness().clock().Now() - engine::TimeSpan::FromMinutes(1); }
    void AdWaitRunning() { store().nextAdTime = harness().clock().Now() + engine::TimeSpan::FromMinutes(1); }
};

TEST_F(BonusStageNotifTest, NeverShowsAndDrawsNothingUnlessTheTourIsDoneAndTheAdWaitIsOver) {
    struct Case {
        bool tourDone;
        bool waitOver;
    };
    for (const Case test : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        store().menuTutsDone = test.tourDone;
        test.waitOver ? AdWaitOver() : AdWaitRunning();
        for (int visit = 0; visit < 20; ++visit) {
            EXPECT_FALSE(VisitDraws()) << test.tourDone << test.waitOver;
        }
        world().random().Seed(3);
        for (int visit = 0; visit < 20; ++visit) {
            EXPECT_FALSE(Visit()) << test.tourDone << test.waitOver;
        }
    }
}

TEST_F(BonusStageNotifTest, OnceBothHoldItShowsInAboutSixtyFiveOfAHundredVisits) {
    store().menuTutsDone = true;
    AdWaitOver();
    EXPECT_TRUE(VisitDraws());
    constexpr int kVisits = 400;
    int shown = 0;
    for (int visit = 0; visit < kVisits; ++visit) {
        shown += Visit() ? 1 : 0;
    }
    // 65 % of 400 is 260; a fair draw lands within ±40 of it in all but about one run in ten thousand.
    EXPECT_GT(shown, 220);
    EXPECT_LT(shown, 300);
}

}  // namespace
}  // namespace sarvoli
