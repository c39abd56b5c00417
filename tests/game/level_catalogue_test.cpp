/*
 * Checks how a level number turns into the values a level is played with, and how the level menu
 * shows and hands over those values. A difficulty curve feeds the level settings, which fill in
 * their automatic values while the frames run; a press then copies them into the progress store's
 * level record. The list builds such buttons from templates, and the star display reads the best
 * results from the same store. The tests set the components' fields after adding them and before
 * the first frame, because the values are worked out from those fields.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/level/difficulty_curve.h"
#include "game/level/level_list.h"
#include "game/level/level_rules.h"
#include "game/level/level_settings.h"
#include "game/level/star_display.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// Between two keys the value is interpolated: 0.25 lies halfway from 0 to 0.5, so it reads 0.1 +
// 0.5 * (0.5 - 0.1) = 0.3. Before the first key and after the last the end value holds, and a
// curve without keys reads 0 instead of failing.
TEST(DifficultyCurveTest, StraightBetweenKeysAndFlatOutside) {
    const DifficultyCurve curve({{0, 0.1f}, {0.5f, 0.5f}, {1, 1}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.3f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(DifficultyCurve().Evaluate(0.5f), 0);
}

// Level buttons on a menu-like object, with the progress store of a player.
class LevelButtonTest : public testkit::ProgressFixture {
  protected:
    // A straight curve from 0 to 1 over the hundred levels: level 50 reads 0.5.
    static DifficultyCurve StraightCurve() { return DifficultyCurve({{0, 0}, {1, 1}}); }

    // Builds one button with a number label and leaves its settings unevaluated, so a test can
    // still change fields before it runs a frame. number_ points at the label of the latest
    // button, so a test that adds several can check just the last label through it.
    LevelSettings* AddButton(int level) {
        GameObject* object = world().CreateObject("LevelButton");
        auto* button = object->AddComponent<engine::Button>();
        number_ = world().CreateObject("Number", object)->AddComponent<engine::Text>();
        auto* settings = object->AddComponent<LevelSettings>();
        settings->thisButton = button;
        settings->childText = number_;
        settings->difficulyGraph = StraightCurve();
        settings->difficultyLevel = level;
        return settings;
    }

    engine::Text* number_ = nullptr;
};

// Level 50 reads 0.5 on the straight curve, which halves the top turnovers of 300, 400 and 500 to
// 150, 200 and 250. The frame also renames the object and writes the label.
TEST_F(LevelButtonTest, AutomaticSettingsFromTheCurve) {
    LevelSettings* level = AddButton(50);
    harness().Frames(1);
    EXPECT_FLOAT_EQ(level->difficultyFloat, 0.5f);
    EXPECT_EQ(level->levelName, "Level50");
    EXPECT_EQ(level->gameObject().Name(), "Level50");
    EXPECT_EQ(number_->GetText(), "50");
    EXPECT_FLOAT_EQ(level->turnover[0], 150);
    EXPECT_FLOAT_EQ(level->turnover[1], 200);
    EXPECT_FLOAT_EQ(level->turnover[2], 250);
    ASSERT_EQ(level->delayTimer.size(), 2u);
    EXPECT_FLOAT_EQ(level->delayTimer[0], 2);
    EXPECT_FLOAT_EQ(level->delayTimer[1], 3);
    EXPECT_FLOAT_EQ(level->minutes, 2.66f);
    // Patience: the curve's value at 0 gives 1.5 times, its value at 2 (read flat at 1) 0.8 times.
    EXPECT_FLOAT_EQ(level->waitingFactor, 1.15f);
}

TEST_F(LevelButtonTest, WithoutAutomaticSettingsTheTemplateValuesStay) {
    LevelSettings* level = AddButton(50);
    // Switched off before the first frame; with the flag left on, that frame would replace the two
    // values set below.
    level->useAutoSettings = false;
    level->minutes = 1;
    level->levelName = "Special";
    harness().Frames(1);
    EXPECT_EQ(level->levelName, "Special");
    EXPECT_FLOAT_EQ(level->minutes, 1);
}

TEST_F(LevelButtonTest, AButtonOpensOnceThePreviousLevelIsPlayed) {
    // Levels 3 and 4 lie on the two sides of the limit: a stored 3 opens button 3 and leaves
    // button 4 locked.
    store().levelFinished = 3;
    LevelSettings* open = AddButton(3);
    LevelSettings* locked = AddButton(4);
    harness().Frames(1);
    EXPECT_TRUE(open->thisButton.Get()->Interactable());
    EXPECT_FALSE(locked->thisButton.Get()->Interactable());
}

TEST_F(LevelButtonTest, PressingHandsTheLevelOver) {
    LevelSettings* level = AddButton(12);
    // The customer kinds and the emit times are not derived from the curve. They are set by hand
    // here and have to come through the automatic settings unchanged.
    level->customerType = {engine::Template{"Student", false, [](GameObject&) {}}};
    level->emitTimer = {4, 6};
    harness().Frames(1);
    // Called after the frame, since the record takes over the values as they stand at the press.
    // Before it the name and turnover would not yet be those of level 12.
    level->SetLevelDiff();
    const LevelDifficulty& record = store().levelDiff;
    EXPECT_EQ(record.levelName, "Level12");
    EXPECT_EQ(record.currentLevel, 12);
    ASSERT_EQ(record.customerType.size(), 1u);
    EXPECT_EQ(record.customerType[0].name, "Student");
    EXPECT_EQ(record.emitTimer, (std::vector<float>{4, 6}));
    EXPECT_EQ(record.delayTimer, level->delayTimer);
    EXPECT_FLOAT_EQ(record.waitingFactor, level->waitingFactor);
    EXPECT_FLOAT_EQ(record.minutes, 2.16f);
    EXPECT_EQ(record.turnover, level->turnover);
}

TEST_F(LevelButtonTest, StarsShowTheBestResultOfTheLevel) {
    // Results are filed under the level's name with its number padded to two digits, so the key
    // for level 2 is Level02. Level 1 gets no entry, which has to read as no stars.
    store().starsAchieved["Level02"] = 2;
    const auto starsOf = [this](int level) {
        LevelSettings* settings = AddButton(level);
        auto* display = settings->gameObject().AddComponent<StarDisplay>();
        std::array<GameObject*, 3> stars{};
        for (int i = 0; i < 3; ++i) {
            stars[i] = world().CreateObject("Star", &settings->gameObject());
            display->stars[i] = stars[i];
        }
        return stars;
    };
    const auto played = starsOf(2);
    const auto unplayed = starsOf(1);
    harness().Frames(1);
    EXPECT_TRUE(played[0]->ActiveSelf());
    EXPECT_TRUE(played[1]->ActiveSelf());
    EXPECT_FALSE(played[2]->ActiveSelf());
    for (GameObject* star : unplayed) {
        EXPECT_FALSE(star->ActiveSelf());
    }
}

// The templates name their object after the look, yet the children of the grid must end up with
// level names, numbered from 1 in child order. Twelve levels over three looks also show that looks
// are reused when there are more levels than templates.
TEST_F(LevelButtonTest, TheListMakesOneNumberedButtonPerLevel) {
    GameObject* grid = world().CreateObject("Grid");
    auto* list = world().CreateObject("LevelList")->AddComponent<LevelList>();
    list->parentGroup = grid;
    list->totalLevel = 12;
    for (const char* look : {"Red", "Green", "Blue"}) {
        list->buttonPrefabs.push_back({look, false, [look](GameObject& root) {
                                           root.SetName(look);
                                           root.AddComponent<LevelSettings>()->difficulyGraph =
                                               StraightCurve();
                                       }});
    }
    harness().Frames(2);
    ASSERT_EQ(grid->ChildCount(), 12u);
    for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
        const auto* settings = grid->Child(i)->GetComponent<LevelSettings>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->difficultyLevel, static_cast<int>(i) + 1);
        EXPECT_EQ(grid->Child(i)->Name(), LevelNameOf(static_cast<int>(i) + 1));
    }
}

TEST_F(LevelButtonTest, TheListGivesALevelItsOwnValuesWithAutomaticSettingsOff) {
    GameObject* grid = world().CreateObject("Grid");
    auto* list = world().CreateObject("LevelList")->AddComponent<LevelList>();
    list->parentGroup = grid;
    list->totalLevel = 2;
    list->buttonPrefabs.push_back({"Plain", false, [](GameObject& root) {
                                       root.AddComponent<LevelSettings>()->difficulyGraph = StraightCurve();
                                   }});
    // The entries of levelValues go by position: the first belongs to level 1. With two levels and
    // one entry, level 2 is left to the curve.
    AutoLevelValues own;
    own.levelName = LevelNameOf(1);
    own.minutes = 2.05f;
    own.turnover = {80, 120, 160};
    own.delayTimer = {3, 4.5f};
    own.waitingFactor = 1.4f;
    list->levelValues.push_back(own);
    harness().Frames(2);
    ASSERT_EQ(grid->ChildCount(), 2u);
    const auto* listed = grid->Child(0)->GetComponent<LevelSettings>();
    // The flag has to be off on a listed level, or the automatic settings would overwrite the
    // values copied from the list.
    EXPECT_FALSE(listed->useAutoSettings);
    EXPECT_EQ(grid->Child(0)->Name(), "Level01");
    EXPECT_FLOAT_EQ(listed->minutes, 2.05f);
    EXPECT_EQ(listed->turnover, own.turnover);
    EXPECT_EQ(listed->delayTimer, own.delayTimer);
    EXPECT_FLOAT_EQ(listed->waitingFactor, 1.4f);
    const auto* automatic = grid->Child(1)->GetComponent<LevelSettings>();
    EXPECT_TRUE(automatic->useAutoSettings) << "a level the list has no values for follows the curve";
    EXPECT_EQ(grid->Child(1)->Name(), "Level02");
    EXPECT_FLOAT_EQ(automatic->minutes, 2);
}

}  // namespace
}  // namespace sarvoli
