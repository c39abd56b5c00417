/*
 * Drives the scene changes of a level manager in a headless engine world whose scenes are small
 * lambdas that each create one named object. The fixture loads the persistent scene, puts the
 * manager and a hidden loading screen in it, and records the names that OnChangeScene announces. A
 * test asks for a change with ChangeLevel or Follow, then runs frames, because loading completes
 * over frames and not inside the call. The last test has its own harness and checks the timed
 * chain from the start scene through the intro.
 */
#include "game/core/level_manager.h"

#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "game/core/load_additive_scene.h"
#include "game/core/load_screen_disabler.h"

namespace sarvoli {
namespace {

using engine::GameObject;
using engine::Harness;
using engine::HarnessConfig;
using engine::Scene;

// Counts how often a content scene's objects were built, so a reload is visible.
int menuBuilds = 0;

class SceneFlowTest : public ::testing::Test {
  protected:
    SceneFlowTest() {
        // The counter is a namespace variable and outlives the fixture object that gtest makes for
        // each test, so it must go back to zero here or counts would carry over.
        menuBuilds = 0;
        HarnessConfig config;
        config.buildList = {
            {"Start", [](Scene& scene) { scene.CreateObject("Boot"); }},
            {"Persistent", [](Scene& scene) { scene.CreateObject("Services"); }},
            {"TitleScreen", [](Scene& scene) { scene.CreateObject("Title"); }},
            {"Intro", [](Scene& scene) { scene.CreateObject("Splash"); }},
            {"MenuScreen",
             [](Scene& scene) {
                 ++menuBuilds;
                 scene.CreateObject("Menu");
             }},
            {"Gameplay", [](Scene& scene) { scene.CreateObject("Level"); }},
        };
        harness = std::make_unique<Harness>(std::move(config));
        harness->world().LoadSceneAsync("Persistent");
        // LoadSceneAsync needs a frame to finish; without it the lookups below would have no
        // loaded Persistent scene to work on.
        harness->Frames(1);
        GameObject* services = harness->world().GetSceneByName("Persistent")->FindRoot("Services");
        loadingScreen = harness->world().GetSceneByName("Persistent")->CreateObject("Loading", services);
        loadingScreen->SetActive(false);
        levels = services->AddComponent<LevelManager>(loadingScreen);
        levels->OnChangeScene.Subscribe([this](const std::string& name) {
            announced.push_back(name);
            // Samples the loading screen at the moment of the announcement, so a test can tell
            // that the name is announced before the screen is hidden, not after.
            loadingWasShown = loadingScreen->ActiveSelf();
        });
    }

    // The subscription above captures this and writes to these two members. They are declared
    // before the harness, so they are destroyed after it and outlive the manager that holds the
    // handler.
    std::vector<std::string> announced;
    bool loadingWasShown = false;
    std::unique_ptr<Harness> harness;
    GameObject* loadingScreen = nullptr;
    LevelManager* levels = nullptr;
};

TEST_F(SceneFlowTest, FirstChangeUnloadsNothingAndAnnouncesTheScene) {
    levels->ChangeLevel("TitleScreen");
    // Checked before any frame runs: the loading screen has to come up inside ChangeLevel itself,
    // ahead of the asynchronous work.
    EXPECT_TRUE(loadingScreen->ActiveSelf());
    harness->Frames(3);
    EXPECT_EQ(announced, (std::vector<std::string>{"TitleScreen"}));
    EXPECT_TRUE(loadingWasShown);
    EXPECT_FALSE(loadingScreen->ActiveSelf());
    EXPECT_EQ(levels->CurrentLoadedScene(), "TitleScreen");
    // Start, Persistent and TitleScreen make three; no content scene was loaded before, so the
    // change had nothing to take away.
    EXPECT_EQ(harness->world().SceneCount(), 3u);
}

TEST_F(SceneFlowTest, ChangingToTheLoadedSceneReloadsItAndAnnouncesItAgain) {
    levels->ChangeLevel("MenuScreen");
    harness->Frames(3);
    levels->ChangeLevel("MenuScreen");
    harness->Frames(3);
    EXPECT_EQ(announced, (std::vector<std::string>{"MenuScreen", "MenuScreen"}));
    // One build per change. A manager that ignored a request for the scene it already holds would
    // leave this at 1 and announce the name once.
    EXPECT_EQ(menuBuilds, 2);
    EXPECT_NE(harness->world().GetSceneByName("MenuScreen"), nullptr);
}

TEST_F(SceneFlowTest, ButtonsGoWhereTheFlowLeadsAndAnEventThatLeadsNowhereChangesNothing) {
    levels->ChangeLevel("TitleScreen");
    harness->Frames(3);
    EXPECT_EQ(levels->Flow().Current(), Screen::Title);

    // Restart has no target from the title, so Follow returns false. The frames that follow give a
    // wrongly started load time to show up in the announced list.
    EXPECT_FALSE(levels->Follow(FlowEvent::Restart));
    harness->Frames(3);
    EXPECT_EQ(announced, (std::vector<std::string>{"TitleScreen"}));

    EXPECT_TRUE(levels->Follow(FlowEvent::StartGame));
    harness->Frames(3);
    EXPECT_TRUE(levels->Follow(FlowEvent::ChooseLevel));
    harness->Frames(3);
    EXPECT_EQ(announced, (std::vector<std::string>{"TitleScreen", "MenuScreen", "Gameplay"}));
    EXPECT_EQ(levels->Flow().Current(), Screen::Level);
}

TEST_F(SceneFlowTest, TheResultShowsOverTheLevelAndItsRestartLoadsTheLevelAfresh) {
    levels->ChangeLevel("Gameplay");
    harness->Frames(3);
    // LevelOver moves the flow to Result without a scene change: Follow returns true, yet the list
    // of announcements stays at one and the loading screen stays hidden.
    EXPECT_TRUE(levels->Follow(FlowEvent::LevelOver));
    harness->Frames(3);
    EXPECT_EQ(levels->Flow().Current(), Screen::Result);
    EXPECT_EQ(announced, (std::vector<std::string>{"Gameplay"}));
    EXPECT_FALSE(loadingScreen->ActiveSelf());

    EXPECT_TRUE(levels->Follow(FlowEvent::Restart));
    EXPECT_EQ(levels->Flow().Current(), Screen::Result);  // until the level's scene is loaded again
    harness->Frames(3);
    EXPECT_EQ(announced, (std::vector<std::string>{"Gameplay", "Gameplay"}));
    EXPECT_EQ(levels->Flow().Current(), Screen::Level);
}

TEST_F(SceneFlowTest, ObjectsMovedIntoTheContentSceneDieWithIt) {
    levels->ChangeLevel("MenuScreen");
    harness->Frames(3);
    // Created in Persistent, which survives level changes, so only the move into the content scene
    // can tie its lifetime to MenuScreen.
    GameObject* pooled = harness->world().GetSceneByName("Persistent")->CreateObject("PooledCoin");
    levels->MoveToLoadedScene(*pooled);
    // The raw pointer must not be used once the scene is unloaded; the weak reference turns false
    // when the object is destroyed and can still be tested then.
    engine::WeakRef<GameObject> handle(pooled);
    EXPECT_EQ(pooled->scene()->Name(), "MenuScreen");

    levels->ChangeLevel("TitleScreen");
    harness->Frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(harness->world().GetSceneByName("MenuScreen"), nullptr);
}

TEST_F(SceneFlowTest, ChangesRunWithoutALoadingScreen) {
    GameObject* other = harness->world().GetSceneByName("Persistent")->CreateObject("Other");
    // A second manager in the same world, added without the loading screen argument. The fixture's
    // own manager stays idle during this test.
    auto* bare = other->AddComponent<LevelManager>();
    std::string seen;
    bare->OnChangeScene.Subscribe([&seen](const std::string& name) { seen = name; });
    bare->ChangeLevel("TitleScreen");
    harness->Frames(3);
    EXPECT_EQ(seen, "TitleScreen");
}

TEST_F(SceneFlowTest, LoadingScreenDisablerHidesItsObjectWhenASceneLoads) {
    loadingScreen->AddComponent<LoadScreenDisabler>();
    loadingScreen->SetActive(true);
    // The load goes straight to the world and not through ChangeLevel, so the hiding checked here
    // does not depend on a level change by the manager.
    harness->world().LoadSceneAsync("TitleScreen");
    harness->Frames(1);
    EXPECT_FALSE(loadingScreen->ActiveSelf());
}

TEST(StartUpChainTest, IntroShowsForFiveSecondsThenThePersistentSceneLoads) {
    HarnessConfig config;
    config.buildList = {
        {"Start", [](Scene& scene) { scene.CreateObject("Boot")->AddComponent<LoadAdditiveScene>(); }},
        {"Persistent", [](Scene& scene) { scene.CreateObject("Services"); }},
        {"TitleScreen", nullptr},
        {"Intro", [](Scene& scene) { scene.CreateObject("Splash"); }}};
    Harness harness(std::move(config));
    harness.Frames(2);
    EXPECT_NE(harness.world().GetSceneByName("Intro"), nullptr);
    // Two frames and 4.8 seconds stop just short of the five-second mark, and the next 0.4 seconds
    // pass it at about 5.2. The margin on both sides keeps the test independent of the exact frame
    // on which the wait ends.
    harness.Seconds(4.8);
    EXPECT_NE(harness.world().GetSceneByName("Intro"), nullptr);
    EXPECT_EQ(harness.world().GetSceneByName("Persistent"), nullptr);
    harness.Seconds(0.4);
    EXPECT_EQ(harness.world().GetSceneByName("Intro"), nullptr);
    EXPECT_NE(harness.world().GetSceneByName("Persistent"), nullptr);
    // The later scenes are added beside Start, which stays the active scene through the whole
    // chain.
    EXPECT_EQ(harness.world().ActiveScene()->Name(), "Start");
}

}  // namespace
}  // namespace sarvoli
