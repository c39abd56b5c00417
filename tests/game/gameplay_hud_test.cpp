/*
 * Loads the level's controller and screens beside a progress store and works them mostly through
 * their buttons, as a player would. The fixture first brings up a scene with the services, then
 * changes to the level scene and fetches the controller from it. Tests find objects by path and
 * follow the count-down, pause, combo banner, result screen and tutorial. A second fixture leaves
 * the tutorial flags unset, which holds the count-down until the pages are done or skipped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/assets/game_assets.h"
#include "game/core/language.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/coin_effect.h"
#include "game/level/combo_panel.h"
#include "game/level/game_states.h"
#include "game/scenes/gameplay_parts.h"
#include "game/session/session.h"
#include "game/shop/tutorials_sequence.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

// The level controller and its screens as the level scene builds them, from the shipped assets, beside a
// progress store (no customers or counter).
class GameplayHudTest : public ::testing::Test {
  protected:
    // The tutorial flags are chosen here because they must be in the store before the level scene
    // is built. With false, the level opens on its tutorial instead of the count-down.
    explicit GameplayHudTest(bool tutorialDone = true) {
        engine::HarnessConfig config;
        config.buildList = {
            {"Services",
             [this, tutorialDone](engine::Scene& scene) {
                 engine::GameObject* services = scene.CreateObject("Services");
                 services->AddComponent<Language>(assets.texts);
                 // Stored in the fixture as well, since the progress store on the next line is
                 // wired to it and the constructor needs it to change scenes.
                 levels = services->AddComponent<LevelManager>();
                 auto* store = services->AddComponent<ProgressManager>(assets.catalogue,
                                                                       ProgressManager::Wiring{levels});
                 store->gameTutsDone = tutorialDone;
                 store->comboExplain = tutorialDone;
             }},
            {"Gameplay",
             [this](engine::Scene& scene) {
                 GameplayParts parts{scene, assets, *engine::ui_builder::MakeCanvas(scene, "Canvas")};
                 BuildGameplayHud(parts);
             }},
            {"MenuScreen", [](engine::Scene&) {}}};
        // Creating the harness brings up the first scene of the list, which sets levels, so the
        // scene change on the next line has a manager to call.
        harness.emplace(config);
        levels->ChangeLevel("Gameplay");
        // The change of scene is not finished when ChangeLevel() returns. A few frames must pass
        // before the controller can be found.
        harness->Frames(3);
        states = world().FindObjectOfType<GameStates>();
    }

    engine::World& world() { return harness->world(); }
    engine::GameObject* Find(std::string_view path) {
        engine::Scene* scene = harness->world().GetSceneByName("Gameplay");
        // The part before the first slash names a root object of the scene and the rest is looked
        // up below it: "Canvas/TopBar/Timer" searches "TopBar/Timer" under "Canvas". Without a
        // slash the root itself is returned, and an unknown root gives null. The level scene must
        // be loaded.
        const auto slash = path.find('/');
        engine::GameObject* root = scene->FindRoot(path.substr(0, slash));
        return root == nullptr || slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    // Lets the last second run out.
    void EndLevel() {
        // With less than a whole second left there is no further step to take, so the level ends
        // without waiting out its length. It must already be in serving time, hence the four
        // seconds that callers run first.
        states->timer = 0.5;
        ASSERT_TRUE(harness->RunUntil([this] { return states->gameState == GameState::END; }, 2));
    }
    // The path must exist and carry a button, since the result of the search is used without a
    // check.
    void Press(std::string_view path) { Find(path)->GetComponent<engine::Button>()->Press(); }
    bool Shown(std::string_view path) { return Find(path)->ActiveInHierarchy(); }

    // Declared before the harness so that it is loaded first and destroyed last: the scene
    // builders read it through the fixture.
    GameAssets assets = LoadGameAssets(SARVOLI_ASSET_DIR).value.value();
    std::optional<engine::Harness> harness;
    // Belongs to the loaded level scene, so it has to be fetched again after a restart.
    GameStates* states = nullptr;
    LevelManager* levels = nullptr;
};

TEST_F(GameplayHudTest, TheControllerIsWiredToTheTopBarAndTakesTheScenesValues) {
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->minutes, assets.level.minutes);
    EXPECT_EQ(states->turnover, assets.level.turnover);
    EXPECT_EQ(states->comboThreshold, assets.level.comboThreshold);
    EXPECT_EQ(states->comboRatio, assets.level.comboRatio);
    EXPECT_EQ(Find("Canvas/TopBar/Money/Value")->GetComponent<engine::Text>()->GetText(), "0 K");
    // The length is the designer's; the top bar shows whatever the controller made of it.
    EXPECT_EQ(Find("Canvas/TopBar/Timer/Value")->GetComponent<engine::Text>()->GetText(),
              states->TimerText());
    EXPECT_FALSE(states->TimerText().empty());
    for (auto* reference :
         {states->moneyCounter.Get(), states->moneyResultUI.Get(), states->gameTimer.Get()}) {
        EXPECT_NE(reference, nullptr);
    }
    EXPECT_NE(states->comboPanel.Get(), nullptr);
    EXPECT_NE(states->comboFill.Get(), nullptr);
    EXPECT_NE(states->comboBar.Get(), nullptr);
    EXPECT_NE(states->skipButton.Get(), nullptr);
    EXPECT_TRUE(Shown("Canvas/ReadySign"));
    EXPECT_FALSE(Shown("HudOverlay/ResultCanvas"));
}

TEST_F(GameplayHudTest, TheCoinTargetIsAWorldPointUnderTheMoneyDisplay) {
    engine::GameObject* target = world().FindWithTag(CoinEffect::kTargetTag);
    ASSERT_NE(target, nullptr);
    // The bounds put the target in the upper left, where collected coins fly to meet the money
    // display.
    EXPECT_LT(target->transform().Position().x, -5);
    EXPECT_GT(target->transform().Position().y, 3);
}

TEST_F(GameplayHudTest, TheReadySignCountsDownAndGoesAwayAfterTheWord) {
    engine::Text* count = Find("Canvas/ReadySign/Count")->GetComponent<engine::Text>();
    EXPECT_EQ(count->GetText(), "3");
    // The checks fall at about 1.2, 2.2, 3.2 and 4.2 s, each a little after a change, so a frame
    // more or less does not matter. By the third one the wait is over and serving has begun while
    // the word is still on show.
    harness->Seconds(1.2);
    EXPECT_EQ(count->GetText(), "2");
    harness->Seconds(1);
    EXPECT_EQ(count->GetText(), "1");
    harness->Seconds(1);
    EXPECT_EQ(count->GetText(), "Go!");
    EXPECT_EQ(states->gameState, GameState::GAMEPLAY);
    harness->Seconds(1);
    EXPECT_FALSE(Shown("Canvas/ReadySign"));
}

TEST_F(GameplayHudTest, ThePauseButtonPausesAndPressingItAgainResumes) {
    // Past the three-second count-down, so the pause falls in serving time.
    harness->Seconds(4);
    Press("Canvas/PauseButton");
    EXPECT_TRUE(states->isPaused);
    harness->Frames(1);
    EXPECT_EQ(world().time().timeScale, 0);
    Press("Canvas/PauseButton");
    harness->Frames(1);
    EXPECT_EQ(world().time().timeScale, 1);
}

TEST_F(GameplayHudTest, ACollectionStreakSlidesTheComboBannerInAndOut) {
    harness->Seconds(4);
    for (int k = 0; k < 5; ++k) {
        // Counting comes before paying, so the fifth collection both starts the combo and is paid
        // at its rate.
        states->ComboAdd(false);
        states->AddMoney(7);
    }
    harness->Seconds(1);
    EXPECT_TRUE(Shown("Canvas/ComboPanel/Banner"));
    // Together with the second before it this makes 8.5 s, enough for the combo to run out and for
    // the banner to slide away.
    harness->Seconds(7.5);
    EXPECT_FALSE(Shown("Canvas/ComboPanel/Banner"));
    EXPECT_EQ(states->moneyRatio, 1);
}

TEST_F(GameplayHudTest, TheResultScreenPopsUpThenCountsByItselfAndEnablesItsButtons) {
    SessionOf(world()).ChangeProgress()->levelDiff.levelName = "Level01";  // no customer manager here
    states->money = 260;
    harness->Seconds(4);
    EndLevel();
    EXPECT_TRUE(Shown("HudOverlay/ResultCanvas"));
    auto* menu = Find("HudOverlay/ResultCanvas/Panel/MenuButton")->GetComponent<engine::Button>();
    auto* restart = Find("HudOverlay/ResultCanvas/Panel/RestartButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(menu->Interactable());
    // The count must wait for the screen's entrance. It has not begun at the end of the level, and
    // 0.6 s later the screen has set the flag by itself.
    EXPECT_FALSE(states->startCount);
    harness->Seconds(0.6);
    EXPECT_TRUE(states->startCount);
    // Slightly more than the five seconds of the count, so the total, the third star and the
    // buttons have reached their final state.
    harness->Seconds(5.2);
    EXPECT_TRUE(menu->Interactable());
    EXPECT_TRUE(restart->Interactable());
    EXPECT_EQ(states->moneyResultUI->GetText(), "260 K");
    EXPECT_TRUE(Shown("HudOverlay/ResultCanvas/Panel/Socket2/Star"));
    EXPECT_TRUE(Shown("HudOverlay/ResultCanvas/Panel/TokenNotice"));
}

TEST_F(GameplayHudTest, TheSkipButtonShowsTheResultAtOnce) {
    states->money = 160;
    harness->Seconds(4);
    EndLevel();
    Press("HudOverlay/ResultCanvas/Panel/SkipButton");
    // No wait follows the press: the skip must write the total and light the earned star within
    // the same call.
    EXPECT_EQ(states->moneyResultUI->GetText(), "160 K");
    EXPECT_TRUE(Shown("HudOverlay/ResultCanvas/Panel/Socket0/Star"));
    EXPECT_FALSE(Shown("HudOverlay/ResultCanvas/Panel/Socket1/Star"));
}

TEST_F(GameplayHudTest, TheResultButtonsRestartTheLevelOrGoToTheMenu) {
    harness->Seconds(4);
    EndLevel();
    // The restart and menu buttons stay off while the result is being counted, so the count is
    // skipped before either is pressed.
    Press("HudOverlay/ResultCanvas/Panel/SkipButton");
    Press("HudOverlay/ResultCanvas/Panel/RestartButton");
    int announced = 0;
    // The comparison adds 1 for the level scene and 0 for another, so the wait below ends on the
    // reload. Subscribing after the press is early enough because the change completes in later
    // frames.
    levels->OnChangeScene.Subscribe(
        [&announced](const std::string& scene) { announced += scene == "Gameplay"; });
    ASSERT_TRUE(harness->RunUntil([&announced] { return announced == 1; }));
    // The restart builds a new scene with a new controller, and the old pointer must not be used
    // any more.
    states = world().FindObjectOfType<GameStates>();
    harness->Frames(1);
    EXPECT_EQ(states->gameState, GameState::START);

    harness->Seconds(4);
    EndLevel();
    Press("HudOverlay/ResultCanvas/Panel/SkipButton");
    Press("HudOverlay/ResultCanvas/Panel/MenuButton");
    ASSERT_TRUE(harness->RunUntil([this] { return levels->CurrentLoadedScene() == "MenuScreen"; }));
    // Reaching the menu must also unload the level scene and not leave it running beside the menu.
    EXPECT_EQ(world().GetSceneByName("Gameplay"), nullptr);
}

class GameplayHudTutorialTest : public GameplayHudTest {
  protected:
    // Passes false for the tutorial flags, which must be done through the base constructor because
    // the scenes are already built when it returns.
    GameplayHudTutorialTest() : GameplayHudTest(false) {}
};

TEST_F(GameplayHudTutorialTest, TheTutorialPagesLeadToTheCountDown) {
    EXPECT_TRUE(Shown("HudOverlay/TutorialPanel"));
    EXPECT_TRUE(Shown("HudOverlay/TutorialPanel/Page0"));
    EXPECT_TRUE(Shown("HudOverlay/TutorialPanel/Page0/OneBowlHint"));
    EXPECT_FALSE(Shown("Canvas/ReadySign"));
    // Taken from the assets, so the test follows the number of shipped pages. With three pages,
    // the buttons of Page0, Page1 and Page2 are pressed and the last press closes the panel.
    const std::size_t pages = assets.level.tutorial.size();
    for (std::size_t k = 0; k < pages; ++k) {
        Press("HudOverlay/TutorialPanel/Page" + std::to_string(k) + "/NextButton");
        harness->Frames(1);
        // The last page has no successor to look for, and searching for one would give null.
        if (k + 1 < pages) {
            EXPECT_TRUE(Shown("HudOverlay/TutorialPanel/Page" + std::to_string(k + 1)));
        }
    }
    EXPECT_FALSE(Shown("HudOverlay/TutorialPanel"));
    EXPECT_TRUE(SessionOf(world()).ChangeProgress()->gameTutsDone);
    EXPECT_TRUE(Shown("Canvas/ReadySign"));
    // Just over the three seconds of the count-down, which starts once the tutorial is done.
    harness->Seconds(3.1);
    EXPECT_EQ(states->gameState, GameState::GAMEPLAY);
}

TEST_F(GameplayHudTutorialTest, SkippingTheTutorialStartsTheCountDown) {
    // A single press stands in for going through the pages, and one frame later the count-down
    // must have taken over.
    Press("HudOverlay/TutorialPanel/SkipButton");
    harness->Frames(1);
    EXPECT_FALSE(Shown("HudOverlay/TutorialPanel"));
    EXPECT_TRUE(Shown("Canvas/ReadySign"));
}

}  // namespace
}  // namespace sarvoli
