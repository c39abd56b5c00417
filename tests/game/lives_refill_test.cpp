/*
 * Checks how the progress store gives back lives while the game runs. Each test sets a number of
 * lives and a refill time in the past, runs one frame so that the store updates against the
 * harness clock, and then reads the lives, the next refill time, the notice or the log.
 */
#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/core/time_span.h"
#include "game/core/progress_manager.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::DateTime;
using engine::TimeSpan;

class LivesRefillInGameTest : public testkit::ProgressFixture {
  protected:
    // Due lives as the store sees them in the next frame: the clock moves one frame before Update.
    void DueLater(int lives, TimeSpan ago) {
        store().lives = lives;
        store().minutesAddLives = 10;
        // A refill time that lies in the past by the given span; with a ten-minute interval, that
        // span decides how many lives are owed.
        store().nextLivesAdd = harness().clock().Now() - ago;
    }
};

TEST_F(LivesRefillInGameTest, RefillsEveryFrameUpToFive) {
    // Lives fell due 25, 15 and 5 minutes ago, which makes three, and 2 + 3 reaches the cap of
    // five.
    DueLater(2, TimeSpan::FromMinutes(25));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 5);
    EXPECT_EQ(store().nextLivesAdd, harness().clock().Now() + TimeSpan::FromMinutes(10));

    DueLater(2, TimeSpan::FromMinutes(15));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 4);
    const DateTime next = store().nextLivesAdd;
    // Two lives were owed for 15 minutes. The next one is counted from now, not from the old
    // schedule, which would have put it only five minutes ahead.
    EXPECT_EQ(next, harness().clock().Now() + TimeSpan::FromMinutes(10));

    // 9:59 is one second short of the interval, and two more seconds carry the clock past it.
    harness().Seconds(9 * 60 + 59);
    EXPECT_EQ(store().lives, 4) << "partial progress does not count";
    harness().Seconds(2);
    EXPECT_EQ(store().lives, 5);
}

TEST_F(LivesRefillInGameTest, BonusLivesAboveTheCapStay) {
    // Two hours would owe a dozen lives, but a count already above five is neither raised nor cut
    // back to the cap.
    DueLater(7, TimeSpan::FromHours(2));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 7);
}

TEST_F(LivesRefillInGameTest, NoticeIsShownOnlyWhileTheNoticeManagerIsActive) {
    testkit::NoticeProbe notices(world());
    store().lang = 0;
    DueLater(1, TimeSpan::FromMinutes(1));
    harness().Frames(1);
    EXPECT_TRUE(notices.Showing());
    EXPECT_EQ(notices.Text(), "Mangkok bersihmu sudah penuh lagi!");

    notices.Dismiss();
    // The earlier notice is dismissed first, so that the checks below can only see a message from
    // the second refill. It must be neither shown nor left in the queue.
    notices.object().SetActive(false);
    DueLater(1, TimeSpan::FromMinutes(1));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 2) << "lives still refill";
    EXPECT_FALSE(notices.Showing());
    EXPECT_EQ(notices.manager().PooledCount(), 0u);
}

TEST_F(LivesRefillInGameTest, SingleLifeLogsTheNextRefillInDebugMode) {
    engine::log::SetDebugMode(true);
    Start();
    engine::LogCapture log;
    DueLater(3, TimeSpan::FromMinutes(1));
    harness().Frames(1);
    // The clock does not move after the frame's update, so the expected time equals the logged one
    // exactly.
    EXPECT_TRUE(log.Contains(engine::log::Level::Debug,
                             (harness().clock().Now() + TimeSpan::FromMinutes(10)).ToIsoString()));
}

}  // namespace
}  // namespace sarvoli
