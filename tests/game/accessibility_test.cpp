/*
 * Follows four stored on/off choices from the settings store into the game: reading, writing and
 * parsing them, then their effect on a customer, on the counter's layout and on the option rows
 * that switch them. The settings store is the link between the parts. The customer and counter
 * helpers write the choices first and only then start the level or build the counter. The option
 * rows work in both directions, since a press on a toggle writes the store and a change in the
 * store shows up on the toggle.
 */
#include "game/core/accessibility.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/settings_store.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "game/level/customer_script.h"
#include "game/scenes/accessibility_rows.h"
#include "tests/game/counter_fixture.h"
#include "tests/game/level_people_fixture.h"

namespace sarvoli {
namespace {

// The slack for timed checks: two of these, about 0.067 s, are added to a wait or accepted as a
// difference, so that a step landing a frame early or late does not fail a test.
constexpr double kFrame = 1.0 / 30;

TEST(AccessibilityTest, EachChoiceIsItsOwnStoredKeyAndOnlyAOneIsOn) {
    engine::SettingsStore settings("unused.json");
    EXPECT_EQ(Accessibility::Read(settings), Accessibility{}) << "a new player has every choice off";
    const Accessibility chosen{.colourCues = true, .leftHanded = true};
    chosen.Write(settings);
    EXPECT_EQ(Accessibility::Read(settings), chosen);
    EXPECT_EQ(settings.GetInt("ColourCues"), 1);
    // The fallback of -1 tells a stored 0 from a missing key: Write has to store the choices that
    // are off as well.
    EXPECT_EQ(settings.GetInt("RelaxedPace", -1), 0);
    EXPECT_EQ(settings.GetInt("LeftHanded"), 1);
    EXPECT_EQ(settings.GetInt("ReducedMotion", -1), 0);

    // Two kinds of damage: a number other than 1, and the right digit stored as a string. Neither
    // may switch a choice on.
    settings.SetInt("RelaxedPace", 2);
    settings.SetString("ReducedMotion", "1");
    EXPECT_FALSE(Accessibility::Read(settings).relaxedPace) << "a damaged value reads as off";
    EXPECT_FALSE(Accessibility::Read(settings).reducedMotion);
}

TEST(AccessibilityTest, TheRelaxedPaceWaitsLongerWithoutAThiefAndReducedMotionTakesNoTime) {
    const Accessibility usual;
    const Accessibility relaxed{.relaxedPace = true};
    const Accessibility still{.reducedMotion = true};
    EXPECT_EQ(usual.PatienceFactor(), 1);
    EXPECT_EQ(relaxed.PatienceFactor(), 1.5f);
    EXPECT_TRUE(usual.ThiefComes());
    EXPECT_FALSE(relaxed.ThiefComes());
    EXPECT_EQ(usual.MotionSeconds(0.4f), 0.4f);
    EXPECT_EQ(still.MotionSeconds(0.4f), 0);
}

TEST(AccessibilityTest, AListNamesEachChoiceAtMostOnce) {
    struct Case {
        std::string_view list;
        // No value means the list is refused, which differs from an Accessibility with everything
        // off: the empty list is valid and gives the latter.
        std::optional<Accessibility> parsed;
    };
    const Case cases[] = {
        {"", Accessibility{}},
        {"relaxed", Accessibility{.relaxedPace = true}},
        {"colour-cues,relaxed,left-handed,reduced-motion",
         Accessibility{.colourCues = true, .relaxedPace = true, .leftHanded = true, .reducedMotion = true}},
        {"relaxed,relaxed", std::nullopt},
        {",relaxed", std::nullopt},
        {"relaxed,", std::nullopt},
        {"relaxed left-handed", std::nullopt},
    };
    for (const Case& entry : cases) {
        std::string error;
        EXPECT_EQ(Accessibility::Parse(entry.list, &error), entry.parsed) << entry.list;
        // The error text is filled exactly when the list is refused, so an accepted list must
        // leave it empty.
        EXPECT_EQ(error.empty(), entry.parsed.has_value()) << entry.list << ": " << error;
    }
}

// A customer of 10 seconds' patience with the player's choices stored before it comes.
class AccessibleCustomerTest : public testkit::LevelPeopleFixture {
  protected:
    CustomerScript& Customer(const Accessibility& choices) {
        choices.Write(world().application().Settings());
        StartLevel();
        return ShowCustomer(testkit::OneKind(10));
    }

    static engine::GameObject* Part(CustomerScript& customer, std::string_view path) {
        return customer.gameObject().Find(path);
    }
    // A part that does not exist counts as not shown, so a false result does not tell a hidden
    // part from one that was never made.
    static bool Shown(CustomerScript& customer, std::string_view path) {
        const engine::GameObject* part = Part(customer, path);
        return part && part->ActiveInHierarchy();
    }
    // Uses the found label without a check, so call it only where the figures exist; the colour
    // cues test asserts that they are shown first.
    static std::string BarSeconds(CustomerScript& customer) {
        return Part(customer, "Canvas/Frame/Seconds/Figures")->GetComponent<engine::Text>()->GetText();
    }
    void EatUp() { harness().Seconds(CustomerScript::kEatSeconds + 2 * kFrame); }
};

TEST_F(AccessibleCustomerTest, AtTheRelaxedPaceTheBarEmptiesAThirdSlower) {
    CustomerScript& customer = Customer({.relaxedPace = true});
    // The patience of 10 s times the relaxed factor of 1.5 gives 15 s.
    EXPECT_NEAR(customer.timer, 15, 2 * kFrame);
    // Comparing two readings leaves out whatever drained before the first. Three seconds take 3 /
    // 15 = 0.2 of the bar here, where the usual pace would take 0.3.
    const float before = customer.patientBar->FillAmount();
    harness().Seconds(3);
    EXPECT_NEAR(before - customer.patientBar->FillAmount(), 3.0 / 15, 1e-3) << "3 s of 15, not of 10";
}

TEST_F(AccessibleCustomerTest, AtTheRelaxedPaceNoThiefComesAndTheMoneyWaitsToBeCollected) {
    CustomerScript& customer = Customer({.relaxedPace = true});
    customer.totalOrder = 1;  // a bowl only
    customer.mirotPrice = 6;
    customer.OrderCompleted();
    EatUp();
    ASSERT_TRUE(Shown(customer, "Money"));
    // Three times the money's usual wait, so that a thief who was merely delayed would be caught
    // too.
    harness().Seconds(CustomerScript::kMoneySeconds * 3);
    EXPECT_FALSE(customer.maling->ActiveSelf());
    EXPECT_TRUE(Shown(customer, "Money"));
    EXPECT_TRUE(customer.moneySprite->Enabled()) << "no blinking that warns of a thief";
    customer.CollectMoney();
    EXPECT_EQ(states().money, 6);
    EXPECT_EQ(states().customerServed, 1);
}

TEST_F(AccessibleCustomerTest, ColourCuesPutTheSecondsOnTheBarAndAMarkOnAnImpatientCustomer) {
    CustomerScript& customer = Customer({.colourCues = true});
    ASSERT_TRUE(Shown(customer, "Canvas/Frame/Seconds"));
    EXPECT_EQ(BarSeconds(customer), "10");
    EXPECT_FALSE(Shown(customer, "Canvas/Mood"));
    harness().Seconds(5);
    EXPECT_EQ(BarSeconds(customer), "5") << "whole seconds, rounded up";
    // 6.2 s of the 10 are now gone, so about 3.8 s are left: impatient, and rounded up to 4.
    harness().Seconds(1.2);
    ASSERT_TRUE(customer.Impatient());
    EXPECT_EQ(BarSeconds(customer), "4");
    EXPECT_TRUE(Shown(customer, "Canvas/Mood")) << "the mood shows by a shape, not only by the bar's red";
}

TEST_F(AccessibleCustomerTest, WithoutTheCuesTheBarShowsNoFiguresNorMark) {
    CustomerScript& customer = Customer({});
    // The same 6.2 s as in the test with the cues, so the customer is just as impatient and the
    // missing mark is due to the choice alone.
    harness().Seconds(6.2);
    ASSERT_TRUE(customer.Impatient());
    EXPECT_FALSE(Shown(customer, "Canvas/Frame/Seconds"));
    EXPECT_FALSE(Shown(customer, "Canvas/Mood"));
}

TEST_F(AccessibleCustomerTest, WithReducedMotionNothingBobsOrShakesButTheFaceAndClockStillTell) {
    CustomerScript& customer = Customer({.reducedMotion = true});
    engine::GameObject* body = Part(customer, "Body");
    engine::GameObject* bar = Part(customer, "Canvas/Frame");
    for (int frame = 0; frame < 200; ++frame) {
        harness().Frames(1);
        // Compared exactly and on every frame, since a sample now and then could miss a short
        // movement. The checks after the loop show that it ran long enough for the customer to
        // turn angry.
        ASSERT_EQ(body->transform().LocalPosition(), (engine::Vec2{})) << frame;
        ASSERT_EQ(bar->transform().LocalRotation(), 0) << frame;
    }
    EXPECT_TRUE(customer.animator->IsInState("Angry"));
    EXPECT_TRUE(Shown(customer, "Canvas/Clock"));
}

TEST_F(AccessibleCustomerTest, WithoutReducedMotionTheImpatientBarShakes) {
    CustomerScript& customer = Customer({});
    harness().Seconds(6.5);
    bool shook = false;
    // A shaking bar may pass through zero rotation on a given frame, so one turned frame out of
    // ten is enough.
    for (int frame = 0; frame < 10; ++frame) {
        harness().Frames(1);
        shook = shook || Part(customer, "Canvas/Frame")->transform().LocalRotation() != 0;
    }
    EXPECT_TRUE(shook);
}

class CounterLayoutTest : public testkit::CounterFixture {
  protected:
    // Hides the fixture's own Build in order to store the choice before the counter is made. Call
    // it before Rect, which looks objects up by name and uses them unchecked.
    void Build(bool leftHanded) {
        Accessibility{.leftHanded = leftHanded}.Write(world().application().Settings());
        CounterFixture::Build();
    }
    engine::ScreenRect Rect(std::string_view name) {
        return world().Module<engine::UiSystem>().ScreenRectOf(*world().Find(name)).value();
    }
    static float Right(const engine::ScreenRect& rect) { return rect.x + rect.w; }
};

TEST_F(CounterLayoutTest, TheUsualCounterHasTheBowlButtonLeftAndTheDrinksRight) {
    Build(false);
    EXPECT_LT(Right(Rect("BowlButton")), Rect("Items").x);
    EXPECT_LT(Right(Rect("Items")), Rect("Button_Tea").x);
    EXPECT_LT(Right(Rect("Button_Tea")), Rect("Button_OrangeJuice").x);
}

TEST_F(CounterLayoutTest, TheLeftHandedCounterHasTheItemsLeftAndTheBowlButtonRight) {
    Build(true);
    EXPECT_LT(Right(Rect("Button_Tea")), Rect("Button_OrangeJuice").x);
    // Adds up the row of buttons instead of using the width of Items: eight of 96 and seven gaps
    // of 10 make 838 from its left edge.
    EXPECT_LT(Rect("Items").x + 8 * 96 + 7 * 10, Rect("Button_Tea").x)
        << "the item buttons end before the drinks";
    EXPECT_LT(Right(Rect("Button_OrangeJuice")), Rect("BowlButton").x);
    EXPECT_LE(Right(Rect("BowlButton")), 1280) << "still on the screen";
    EXPECT_GE(Rect("Button_Tea").x, 0);
}

class AccessibilityRowsTest : public ::testing::Test {
  protected:
    // The order of these members matters: the card is made in the harness's world and the rows are
    // built on the card, and members are initialised in the order they are declared.
    engine::Harness harness;
    engine::GameObject* card = engine::ui_builder::MakeCanvas(*harness.world().ActiveScene(), "Card");
    OptionRows rows{*card, testkit::ShippedAssets().screens};
};

TEST_F(AccessibilityRowsTest, EachRowSwitchesItsOwnChoiceSavesItAtOnceAndSaysSoByWordAndTick) {
    using AddRow = void (*)(OptionRows&);
    struct Row {
        AddRow add;
        std::string_view name;
        // A pointer to member lets one loop switch on a single field of the expected value;
        // comparing the whole struct then also catches a row that changes another choice.
        bool Accessibility::*choice;
    };
    const Row table[] = {{AddColourCuesRow, "ColourCues", &Accessibility::colourCues},
                         {AddRelaxedPaceRow, "RelaxedPace", &Accessibility::relaxedPace},
                         {AddLeftHandedRow, "LeftHanded", &Accessibility::leftHanded},
                         {AddReducedMotionRow, "ReducedMotion", &Accessibility::reducedMotion}};
    engine::SettingsStore& settings = harness.world().application().Settings();
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        row.add(rows);
        harness.Frames(1);
        engine::GameObject* toggle = card->Find(std::string(row.name) + "/Control/Toggle");
        ASSERT_NE(toggle, nullptr);
        const auto word = [toggle] { return toggle->GetComponentInChildren<engine::Text>()->GetText(); };
        const auto ticked = [toggle] { return toggle->Find("Selected")->ActiveSelf(); };
        EXPECT_EQ(word(), "Off");
        EXPECT_FALSE(ticked());

        toggle->GetComponent<engine::Button>()->Press();
        Accessibility expected;
        expected.*row.choice = true;
        EXPECT_EQ(Accessibility::Read(settings), expected) << "only its own choice";
        // A second store loaded from the same file sees only what reached the disk; the live store
        // would hold the choice even if nothing had been saved.
        engine::SettingsStore onDisk(settings.File());
        onDisk.Load();
        EXPECT_EQ(Accessibility::Read(onDisk), expected) << "saved at once";
        EXPECT_EQ(word(), "On");
        EXPECT_TRUE(ticked());

        // The second press also resets the shared store, so the next row starts with every choice
        // off.
        toggle->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(Accessibility::Read(settings), Accessibility{});
        EXPECT_EQ(word(), "Off");
        EXPECT_FALSE(ticked());
    }
}

TEST_F(AccessibilityRowsTest, ARowFollowsAChoiceMadeElsewhereOnTheNextFrame) {
    AddRelaxedPaceRow(rows);
    harness.Frames(1);
    // Written straight to the store, without the toggle, so the label can only change if the row
    // looks at the setting again.
    Accessibility{.relaxedPace = true}.Write(harness.world().application().Settings());
    harness.Frames(1);
    EXPECT_EQ(card->Find("RelaxedPace/Control/Toggle/Label")->GetComponent<engine::Text>()->GetText(), "On");
}

}  // namespace
}  // namespace sarvoli
