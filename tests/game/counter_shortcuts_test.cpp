/*
 * Plays the counter from the keyboard and checks that a key does what its button does and no more:
 * a key without an item, an empty stock or a paused level leaves the counter unchanged. Each test
 * builds the counter with a pause button, sends keys one frame apart and reads the outcome from
 * the tap manager, the bowl and the level state.
 */
#include "game/level/counter_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/input/key.h"
#include "tests/game/counter_fixture.h"

namespace sarvoli::testkit {
namespace {

// The counter with a stand-in for the level controller's pause button.
class ShortcutsTest : public CounterFixture {
  protected:
    void BuildWithPause() {
        Build();
        engine::GameObject* canvas = world().Find("Canvas");
        engine::GameObject* object = engine::ui_builder::Element(*canvas, "PauseButton", {0, 0}, {60, 60});
        engine::ui_builder::AddButton(*object, "II", engine::Color::White)->onClick.AddListener([this] {
            states().PauseLevel();
        });
    }

    // The frame after the key lets the game react before the test looks at the result.
    void Key(engine::Key key) {
        harness().PressKey(key);
        harness().Frames(1);
    }
};

TEST_F(ShortcutsTest, KeysPressTheCounterButtons) {
    BuildWithPause();
    Key(CounterShortcuts::kBowlKey);
    ASSERT_NE(tap().mirotOnScene, nullptr);
    engine::GameObject& bowl = *tap().mirotOnScene;
    Key(engine::Key::Num1);  // the first shown item: Kerupuk
    Key(engine::Key::Num3);  // Emping and Tongcai are not owned: the third is Ayam
    EXPECT_TRUE(bowl.Find("Kerupuk")->ActiveSelf());
    EXPECT_TRUE(bowl.Find("Ayam")->ActiveSelf());
    EXPECT_FALSE(bowl.Find("Cakwe")->ActiveSelf());
    Key(engine::Key::Num8);  // only five items are shown
    // Kerupuk and Ayam make 2; key 8 has added nothing.
    EXPECT_EQ(bowl.GetComponent<MirotScript>()->matchIndex, 2);

    Key(CounterShortcuts::kTeaKey);
    Key(CounterShortcuts::kOrangeJuiceKey);
    EXPECT_NE(tap().teaOnScene, nullptr);
    EXPECT_NE(tap().orangeOnScene, nullptr);
}

TEST_F(ShortcutsTest, ALockedButtonStaysLockedForItsKey) {
    // With a single piece in stock the first bowl uses it up. Removing that bowl does not bring
    // the piece back, so the second press of key 1 meets a stock of 0.
    store().GetTopping("Kerupuk")->amount = 1;
    BuildWithPause();
    Key(CounterShortcuts::kBowlKey);
    Key(engine::Key::Num1);
    tap().RemoveItem();
    Key(CounterShortcuts::kBowlKey);
    Key(engine::Key::Num1);
    EXPECT_FALSE(tap().mirotOnScene->Find("Kerupuk")->ActiveSelf());
    EXPECT_EQ(tap().Stock("Kerupuk"), 0);
}

TEST_F(ShortcutsTest, PPausesAndWhilePausedOnlyPWorks) {
    BuildWithPause();
    Key(CounterShortcuts::kPauseKey);
    EXPECT_TRUE(states().isPaused);
    Key(CounterShortcuts::kBowlKey);
    Key(CounterShortcuts::kTeaKey);
    // No bowl and no tea: the keys sent during the pause are dropped, not kept for later, because
    // the bowl key after it brings the count to 1 and not 2.
    EXPECT_EQ(tap().currentMirot, 0);
    EXPECT_EQ(tap().teaOnScene, nullptr);
    Key(CounterShortcuts::kPauseKey);
    EXPECT_FALSE(states().isPaused);
    Key(CounterShortcuts::kBowlKey);
    EXPECT_EQ(tap().currentMirot, 1);
}

}  // namespace
}  // namespace sarvoli::testkit
