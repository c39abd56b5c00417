/*
 * Checks how scenes are loaded, replaced and unloaded. The fixture boots a harness from a list of
 * three scenes, each holding one object whose component writes its life-cycle callbacks to a
 * shared journal, and the tests read the order of events from it. A load or unload is only
 * requested by the call and carried out while a frame runs, which is why Frames(1) stands between
 * a request and the checks of its result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

// Shared by the whole file, so entries of one test would reach the next if the fixture didn't
// clear it.
std::vector<std::string> journal;

class Awakened : public Component {
  protected:
    void Awake() override { journal.push_back("Awake " + gameObject().Name()); }
    void Start() override { journal.push_back("Start " + gameObject().Name()); }
    void OnDestroy() override { journal.push_back("Destroy " + gameObject().Name()); }
};

void BuildWithObject(Scene& scene, const std::string& name) {
    scene.CreateObject(name)->AddComponent<Awakened>();
}

// Loads the menu scene and notes the frame in which the load was reported done.
class Loader : public Component {
  public:
    // Stays at -1 until the load is reported, so a load that never finishes fails the comparison
    // with the requesting frame.
    std::int64_t loadedInFrame = -1;
    Routine Load(std::string name) {
        co_await world().LoadSceneAsync(name, LoadSceneMode::Additive);
        loadedInFrame = world().time().frameCount;
    }
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        // Must come before the harness is made, because booting the first scene already writes
        // "Awake Boot".
        journal.clear();
        HarnessConfig config;
        // The position in this list is the scene's index: 0 is booted and 2 is Menu.
        config.buildList = {{"Start", [](Scene& s) { BuildWithObject(s, "Boot"); }},
                            {"Persistent", [](Scene& s) { BuildWithObject(s, "Services"); }},
                            {"Menu", [](Scene& s) { BuildWithObject(s, "MenuRoot"); }}};
        harness = std::make_unique<Harness>(std::move(config));
    }
    World& world() { return harness->world(); }
    std::unique_ptr<Harness> harness;
};

TEST_F(SceneTest, BootLoadsIndexZeroBeforeTheFirstFrame) {
    ASSERT_EQ(world().SceneCount(), 1u);
    EXPECT_EQ(world().ActiveScene()->Name(), "Start");
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake Boot"}));
}

TEST_F(SceneTest, LoadCompletesInALaterFrameAndNotifiesAfterObjectsAreAwake) {
    std::vector<std::string> seenAtNotification;
    world().sceneLoaded.Subscribe([&](Scene& scene, LoadSceneMode) {
        // Copies the journal as it is at the notification; "Start MenuRoot" is added only
        // afterwards.
        seenAtNotification = journal;
        EXPECT_EQ(scene.Name(), "Menu");
    });
    // Boot is the only object of this type so far. Its scene survives the additive load, and so
    // does the routine waiting on it.
    Loader* loader = world().FindObjectOfType<Awakened>()->gameObject().AddComponent<Loader>();
    const std::int64_t requestedIn = world().time().frameCount;
    loader->StartCoroutine(loader->Load("Menu"));
    EXPECT_EQ(world().GetSceneByName("Menu"), nullptr);

    harness->Frames(1);
    ASSERT_NE(world().GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(seenAtNotification, (std::vector<std::string>{"Awake Boot", "Awake MenuRoot"}));
    EXPECT_GT(loader->loadedInFrame, requestedIn);
    EXPECT_EQ(journal.back(), "Start MenuRoot");
    EXPECT_EQ(world().ActiveScene()->Name(), "Start");
}

TEST_F(SceneTest, AdditiveKeepsOtherScenesSingleReplacesThem) {
    world().LoadSceneAsync("Persistent", LoadSceneMode::Additive);
    world().LoadSceneAsync(2, LoadSceneMode::Additive);
    harness->Frames(1);
    EXPECT_EQ(world().SceneCount(), 3u);

    // Menu is already loaded here, yet a single load leaves exactly one Menu, which also becomes
    // the active scene.
    world().LoadSceneAsync("Menu", LoadSceneMode::Single);
    harness->Frames(1);
    ASSERT_EQ(world().SceneCount(), 1u);
    EXPECT_EQ(world().GetSceneAt(0)->Name(), "Menu");
    EXPECT_EQ(world().ActiveScene()->Name(), "Menu");
}

TEST_F(SceneTest, UnloadDestroysTheSceneObjectsAndObjectsMovedIntoIt) {
    world().LoadSceneAsync("Persistent");
    world().LoadSceneAsync("Menu");
    harness->Frames(1);

    GameObject* pooled = world().GetSceneByName("Persistent")->CreateObject("PooledBowl");
    pooled->AddComponent<Awakened>();
    // The object was made in Persistent, which stays loaded, so only the move can make it die with
    // Menu.
    world().MoveToScene(*pooled, *world().GetSceneByName("Menu"));
    WeakRef<GameObject> handle(pooled);

    auto unload = world().UnloadSceneAsync("Menu");
    EXPECT_FALSE(unload->IsDone());
    harness->Frames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(world().GetSceneByName("Menu"), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Destroy PooledBowl"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Destroy MenuRoot"), journal.end());
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAnError) {
    LogCapture log;
    EXPECT_EQ(world().LoadSceneAsync("Nowhere"), nullptr);
    // The list ends at index 2. The unload below is refused too, since Menu is listed but not
    // loaded.
    EXPECT_EQ(world().LoadSceneAsync(7), nullptr);
    EXPECT_EQ(world().UnloadSceneAsync("Menu"), nullptr);
    EXPECT_EQ(log.Count(log::Level::Error), 3);
}

TEST_F(SceneTest, ObjectsCreatedAtRunTimeGoToTheActiveScene) {
    world().LoadSceneAsync("Menu");
    harness->Frames(1);
    GameObject* object = world().CreateObject("Spawned");
    EXPECT_EQ(object->scene()->Name(), "Start");
}

}  // namespace
}  // namespace engine
