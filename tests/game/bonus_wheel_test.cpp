/*
 * Plays the shipped bonus stage in a headless physics world, from the spin to the prize in the
 * store and on the notice. Open builds the scene and finds the wheel, Spin pushes it, and frames
 * run until doneSpin says that the result is settled. The expected prize is worked out separately
 * from the wheel's final angle, so the pointer's answer is checked against geometry. Other tests
 * block or move the pointer, weaken the push, or call AddBonus directly to check the payout
 * without a spin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/game_assets.h"
#include "game/core/accessibility.h"
#include "game/minigames/wheel_controls.h"
#include "game/minigames/wheel_item.h"
#include "game/minigames/wheel_notice.h"
#include "game/minigames/wheel_of_fortune.h"
#include "game/minigames/wheel_pointer.h"
#include "game/scenes/scene_builders.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

// Loaded once and shared by the tests as const; a test that needs other values changes a copy and
// passes it to Open.
const GameAssets& Shipped() {
    static const GameAssets assets = *LoadGameAssets(SARVOLI_ASSET_DIR).value;
    return assets;
}

// The bonus stage as shipped, in a world with a progress store and no scene changer.
class BonusWheelTest : public testkit::ProgressFixture {
  protected:
    // Must run first in a test, since wheel and body are null until then. The frame lets the
    // components start before they are used. A failed assertion ends only this function.
    void Open(const GameAssets& assets = Shipped()) {
        BuildBonusStageScene(*world().ActiveScene(), assets);
        harness().Frames(1);
        wheel = world().FindObjectOfType<WheelOfFortune>();
        ASSERT_NE(wheel, nullptr);
        body = wheel->myRB.Get();
        ASSERT_NE(body, nullptr);
    }
    // Spins and waits until the wheel has paid; false when it did not within `seconds`.
    bool SpinToRest(double seconds = 15) {
        // doneSpin also turns true when no prize was won, so callers must check the prize
        // separately.
        wheel->Spin();
        return harness().RunUntil([this] { return wheel->doneSpin; }, seconds);
    }
    WheelNotice& Notice() { return *world().FindObjectOfType<WheelNotice>(); }
    bool NoticeShown() { return Notice().bonusNotice->ActiveSelf(); }
    bool ConfettiOn() const { return wheel->confetti->ActiveSelf(); }
    // The segment whose wedge lies under the pointer, from the wheel's angle alone: segment 0 starts at
    // the top (90 degrees) and they follow counter-clockwise; the pointer looks down from the top.
    const WheelSegment& SegmentUnderPointer() const {
        const auto& segments = Shipped().wheel.segments;
        // Turns the pointer's direction into the wheel's own angle and moves it into the range
        // from 90 up to 450, where the segments are laid out. At rotation 200 it is 90 - 200 =
        // -110, then 250; at 45.5 it is 44.5, then 404.5.
        double local = std::fmod(90 - wheel->transform().Rotation(), 360.0);
        local = local < 90 ? local + 360 : local;
        double start = 90;
        for (const WheelSegment& segment : segments) {
            if (local < start + segment.sweep) {
                return segment;
            }
            start += segment.sweep;
        }
        // Reached only if the angle lies beyond the sum of the sweeps, for instance through
        // rounding; the last segment then closes the circle.
        return segments.back();
    }
    // Lets a test compare the balance that belongs to a prize without knowing beforehand which
    // kind will be won.
    int Wallet(WheelItem::BonusItem item) {
        switch (item) {
            case WheelItem::BonusItem::Lives:
                return store().lives;
            case WheelItem::BonusItem::Token:
                return store().token;
            case WheelItem::BonusItem::Money:
                return store().money;
        }
        return 0;
    }

    WheelOfFortune* wheel = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

class BonusWheelStartTest : public BonusWheelTest, public ::testing::WithParamInterface<float> {};

TEST_P(BonusWheelStartTest, ComesFullyToRestAndPaysTheSegmentUnderThePointerOnce) {
    Open();
    wheel->transform().SetLocalRotation(GetParam());
    // All three balances are noted before the spin, because the winning kind is known only once
    // the wheel rests.
    const int lives = store().lives;
    const int token = store().token;
    const int money = store().money;
    ASSERT_TRUE(SpinToRest()) << "the wheel was still turning after 15 s";
    EXPECT_EQ(body->AngularVelocity(), 0);
    EXPECT_TRUE(body->IsSleeping());
    const WheelSegment& expected = SegmentUnderPointer();
    EXPECT_EQ(wheel->bonusType, BonusItemName(expected.bonusItem));
    EXPECT_EQ(wheel->bonusAmount, expected.bonusAmount);
    const int before = expected.bonusItem == WheelItem::BonusItem::Lives   ? lives
                       : expected.bonusItem == WheelItem::BonusItem::Token ? token
                                                                           : money;
    EXPECT_EQ(Wallet(expected.bonusItem), before + expected.bonusAmount);
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(ConfettiOn());
    // Runs on after the payout, so a wheel that pays again in later frames while at rest would be
    // caught.
    harness().Seconds(2);
    EXPECT_EQ(Wallet(expected.bonusItem), before + expected.bonusAmount) << "the wheel paid twice";
}

// The angles spread the starts around the circle and include both sides of the wrap from 359.9 to
// 0.
INSTANTIATE_TEST_SUITE_P(StartAngles, BonusWheelStartTest,
                         ::testing::Values(0.0f, 45.5f, 123.0f, 200.0f, 359.9f));

TEST_F(BonusWheelTest, EvenTheFastestWheelTheEngineAllowsRestsWithinFifteenSeconds) {
    Open();
    // A push this large is meant to reach the engine's speed limit, so the 15 seconds bound the
    // longest possible spin.
    wheel->spinPower = 1e6f;
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(body->AngularVelocity(), 0);
}

TEST_F(BonusWheelTest, ASecondSpinOnceTheWheelTurnsDoesNotPushAgain) {
    Open();
    wheel->Spin();
    harness().Frames(2);
    ASSERT_TRUE(wheel->spinned);
    const float speed = std::abs(body->AngularVelocity());
    wheel->Spin();
    harness().Frames(1);
    // An untouched wheel only slows down, so a lower speed shows that the second call added no
    // push. The absolute value makes this hold for either direction of turning.
    EXPECT_LT(std::abs(body->AngularVelocity()), speed);
}

TEST_F(BonusWheelTest, ARayThatHitsNothingPaysNothingAndSaysSo) {
    Open();
    // Lifts the pointer 10 units so that its ray ends before the wheel. The spin must still finish
    // and show a notice, only without picture, amount or confetti.
    world().FindObjectOfType<WheelPointer>()->transform().Translate({0, 10});
    const int lives = store().lives;
    const int token = store().token;
    const int money = store().money;
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(wheel->bonusType, "");
    EXPECT_EQ(wheel->bonusAmount, 0);
    EXPECT_EQ(std::tuple(store().lives, store().token, store().money), std::tuple(lives, token, money));
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice().bonusDescription->GetText(), Shipped().wheel.noLuck[kEnglish]);
    EXPECT_EQ(Notice().bonusAmountText->GetText(), "");
    EXPECT_FALSE(Notice().bonusImage->gameObject().ActiveSelf());
    EXPECT_FALSE(ConfettiOn());
}

TEST_F(BonusWheelTest, AnotherColliderInTheWayLeavesThePrizeAsItWas) {
    Open();
    const engine::Vec2 tip = world().FindObjectOfType<WheelPointer>()->transform().Position();
    engine::GameObject* card = world().CreateObject("Card");
    // Puts the card just below the pointer's tip, where the ray meets it before the wheel. Unlike
    // a ray that hits nothing, this one hits a collider that is no segment.
    card->transform().SetPosition({tip.x, tip.y - 0.1f});
    card->AddComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 0.05f});
    const int money = store().money;
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(wheel->bonusType, "");
    EXPECT_EQ(store().money, money);
    EXPECT_EQ(Notice().bonusDescription->GetText(), Shipped().wheel.noLuck[kEnglish]);
}

TEST_F(BonusWheelTest, AWheelThatNeverTurnsFastEnoughPaysNothingAndLetsThePlayerLeave) {
    GameAssets weak = Shipped();
    weak.wheel.spinPower = 0.01f;
    Open(weak);
    const int lives = store().lives;
    const int money = store().money;
    // Several weak presses with time to settle between them: they must neither add up to a real
    // spin nor leave the way out closed.
    for (int press = 0; press < 3; ++press) {
        wheel->Spin();
        harness().Seconds(2);
    }
    EXPECT_EQ(body->AngularVelocity(), 0);
    EXPECT_FALSE(wheel->spinned);
    EXPECT_FALSE(wheel->doneSpin);
    EXPECT_EQ(store().lives, lives);
    EXPECT_EQ(store().money, money);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(world().FindObjectOfType<WheelControls>()->leaveButton->IsInteractable());
}

TEST_F(BonusWheelTest, TheWayOutClosesWhileTheWheelTurnsAndOpensOnceItHasPaid) {
    Open();
    const WheelControls& controls = *world().FindObjectOfType<WheelControls>();
    EXPECT_TRUE(controls.leaveButton->IsInteractable());
    wheel->Spin();
    harness().Frames(3);
    EXPECT_FALSE(controls.leaveButton->IsInteractable());
    EXPECT_FALSE(controls.spinButton->IsInteractable());
    ASSERT_TRUE(harness().RunUntil([this] { return wheel->doneSpin; }, 15));
    // The controls follow the wheel's state as frames run, so they need one more after the payout.
    // Spinning stays closed, as one visit gives one paid spin.
    harness().Frames(1);
    EXPECT_TRUE(controls.leaveButton->IsInteractable());
    EXPECT_FALSE(controls.spinButton->IsInteractable());
}

TEST_F(BonusWheelTest, FiftyInMoneyShowsFiftyKWithTheMoneyPictureAndConfetti) {
    Open();
    const int money = store().money;
    wheel->AddBonus("Money", 50);
    EXPECT_EQ(store().money, money + 50);
    // The "k" belongs to the text alone: the store grows by 50, not by 50000. Lives and tokens are
    // shown as the bare number.
    EXPECT_EQ(Notice().bonusAmountText->GetText(), "50k");
    EXPECT_EQ(Notice().bonusImage->sprite, wheel->bonusImage[2]);
    EXPECT_EQ(Notice().bonusDescription->GetText(), Shipped().wheel.noticeLang[kEnglish]);
    EXPECT_TRUE(ConfettiOn());
}

TEST_F(BonusWheelTest, WithReducedMotionAPrizeIsToldWithoutConfetti) {
    // Written before the scene is built, so the setting is already in place when the stage starts.
    Accessibility{.reducedMotion = true}.Write(world().application().Settings());
    Open();
    wheel->AddBonus("Token", 2);
    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(ConfettiOn());
}

TEST_F(BonusWheelTest, LivesWonMayPassTheUsualMaximum) {
    Open();
    // Begins at 5 so that adding 3 must give 8; a payout cut off at the usual maximum would fail
    // here.
    store().lives = 5;
    wheel->AddBonus("Lives", 3);
    EXPECT_EQ(store().lives, 8);
    EXPECT_EQ(Notice().bonusAmountText->GetText(), "3");
    EXPECT_EQ(Notice().bonusImage->sprite, wheel->bonusImage[0]);
}

TEST_F(BonusWheelTest, AnUnknownKindIsNoPrize) {
    Open();
    const int token = store().token;
    // A name that matches no kind changes no balance and gets the same message as a spin without a
    // prize, despite the amount of 5.
    wheel->AddBonus("Gold", 5);
    EXPECT_EQ(store().token, token);
    EXPECT_EQ(Notice().bonusDescription->GetText(), Shipped().wheel.noLuck[kEnglish]);
    EXPECT_FALSE(ConfettiOn());
}

}  // namespace
}  // namespace sarvoli
