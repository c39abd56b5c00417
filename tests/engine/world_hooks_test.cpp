#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy, Focus, Quit };

// Enough new roots that a scene's root list must grow, and move, while the world walks it.
constexpr int kCopies = 40;

// What a meddling hook asked for and what it got.
struct Meddling {
    int asked = 0;
    int made = 0;
    bool ran = false;
    bool moved = false;
};

const Template kCrate{"Crate", false, [](GameObject& root) { root.transform().SetLocalScale({2, 2}); }};

// In one chosen hook, the first time it runs: fills its own scene with new roots, copies a template there,
// hangs a child under a new object of the active scene, destroys the victim and moves the refugee to the
// active scene.
class Meddler : public Component {
  public:
    Meddler(Hook hook, Meddling& meddling) : hook_(hook), meddling_(meddling) {}

    WeakRef<GameObject> victim;
    WeakRef<GameObject> refugee;

  protected:
    void Awake() override { Meddle(Hook::Awake); }
    void OnEnable() override { Meddle(Hook::OnEnable); }
    void Start() override { Meddle(Hook::Start); }
    void Update() override { Meddle(Hook::Update); }
    void LateUpdate() override { Meddle(Hook::LateUpdate); }
    void OnDisable() override { Meddle(Hook::OnDisable); }
    void OnDestroy() override { Meddle(Hook::OnDestroy); }
    void OnApplicationFocus(bool) override { Meddle(Hook::Focus); }
    void OnApplicationQuit() override { Meddle(Hook::Quit); }

  private:
    void Meddle(Hook hook) {
        if (hook != hook_ || meddling_.ran) {
            return;
        }
        meddling_.ran = true;
        Scene& own = *gameObject().scene();
        for (int i = 0; i < kCopies; ++i) {
            Note(own.CreateObject("Copy"));
        }
        Note(own.Instantiate(kCrate));
        GameObject* holder = world().CreateObject("Holder");
        Note(holder);
        if (holder) {
            Note(world().CreateObject("Child", holder));
        }
        world().Destroy(victim.Get());
        if (GameObject* leaving = refugee.Get()) {
            meddling_.moved = world().MoveToScene(*leaving, *world().ActiveScene());
        }
    }
    void Note(const GameObject* made) {
        meddling_.asked += 1;
        meddling_.made += made ? 1 : 0;
    }

    Hook hook_;
    Meddling& meddling_;
};

// Counts its updates, to see that an object goes on living normally.
class Heartbeat : public Component {
  public:
    int updates = 0;

  protected:
    void Update() override { ++updates; }
};

Meddler& Plant(GameObject& object, Hook hook, Meddling& meddling, GameObject& victim) {
    object.SetActive(false);  // so that Awake and OnEnable run once the victim is set
    Meddler& meddler = *object.AddComponent<Meddler>(hook, meddling);
    meddler.victim = &victim;
    object.SetActive(true);
    return meddler;
}

// Makes `hook` run for the meddler on `object`, which has just been planted.
void Provoke(Hook hook, Harness& harness, GameObject& object) {
    switch (hook) {
        case Hook::Awake:
        case Hook::OnEnable:
            break;  // ran as the object was shown
        case Hook::Start:
        case Hook::Update:
        case Hook::LateUpdate:
            harness.Frames(1);
            break;
        case Hook::OnDisable:
            object.SetActive(false);
            break;
        case Hook::OnDestroy:
            harness.world().Destroy(&object);
            harness.Frames(1);
            break;
        case Hook::Focus:
            harness.Focus(false);
            harness.Frames(1);
            break;
        case Hook::Quit:
            harness.world().NotifyQuit();
            break;
    }
}

class HookMeddlingTest : public ::testing::TestWithParam<Hook> {
  protected:
    Meddling meddling;
    Harness harness;
    World& world = harness.world();
};

TEST_P(HookMeddlingTest, AHookMayCreateAndDestroyObjects) {
    GameObject* victim = world.CreateObject("Victim");
    WeakRef<GameObject> victimHandle(victim);
    GameObject* object = world.CreateObject("Meddler");
    std::vector<Heartbeat*> bystanders;
    for (int i = 0; i < 3; ++i) {
        bystanders.push_back(world.CreateObject("Bystander")->AddComponent<Heartbeat>());
    }
    Plant(*object, GetParam(), meddling, *victim);

    Provoke(GetParam(), harness, *object);
    harness.Frames(2);

    EXPECT_TRUE(meddling.ran);
    EXPECT_EQ(meddling.made, kCopies + 3);
    EXPECT_EQ(meddling.made, meddling.asked);
    EXPECT_FALSE(victimHandle);
    EXPECT_GE(world.ActiveScene()->RootObjects().size(), static_cast<std::size_t>(kCopies));
    for (const Heartbeat* bystander : bystanders) {
        EXPECT_GE(bystander->updates, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHook, HookMeddlingTest,
                         ::testing::Values(Hook::Awake, Hook::OnEnable, Hook::Start, Hook::Update,
                                           Hook::LateUpdate, Hook::OnDisable, Hook::OnDestroy, Hook::Focus,
                                           Hook::Quit));

// How a level scene ends while its meddler's OnDisable or OnDestroy runs.
enum class Ending { Unloaded, ReplacedBySingleLoad, WorldDestroyed };

struct UnloadCase {
    Hook hook;
    Ending ending;
};

// The level scene's meddler hooks run while the scene is being unloaded: nothing may join that scene,
// the rest of the world takes new objects and the refugee moved out in time.
class UnloadMeddlingTest : public ::testing::TestWithParam<UnloadCase> {
  protected:
    UnloadMeddlingTest() {
        HarnessConfig config;
        config.buildList = {{"Safe", nullptr}, {"Level", nullptr}, {"Menu", nullptr}};
        harness = std::make_unique<Harness>(std::move(config));
        harness->world().LoadSceneAsync("Level");
        harness->Frames(1);
        level = harness->world().GetSceneByName("Level");
    }

    Meddling meddling;
    LogCapture log;
    std::unique_ptr<Harness> harness;
    Scene* level = nullptr;
};

TEST_P(UnloadMeddlingTest, NothingJoinsASceneThatIsBeingUnloaded) {
    ASSERT_NE(level, nullptr);
    World& world = harness->world();
    GameObject* object = level->CreateObject("Meddler");
    GameObject* victim = level->CreateObject("Victim");
    GameObject* refugee = level->CreateObject("Refugee");
    auto* heartbeat = refugee->AddComponent<Heartbeat>();
    Plant(*object, GetParam().hook, meddling, *victim).refugee = refugee;
    WeakRef<GameObject> refugeeHandle(refugee);

    switch (GetParam().ending) {
        case Ending::Unloaded:
            world.UnloadSceneAsync("Level");
            break;
        case Ending::ReplacedBySingleLoad:
            world.LoadSceneAsync("Menu", LoadSceneMode::Single);
            break;
        case Ending::WorldDestroyed:
            harness.reset();
            break;
    }
    if (harness) {
        harness->Frames(2);
    }

    EXPECT_TRUE(meddling.ran);
    EXPECT_EQ(meddling.asked, kCopies + 3);
    EXPECT_EQ(meddling.made, 2);  // the holder and its child, in the active scene
    EXPECT_TRUE(meddling.moved);
    EXPECT_TRUE(log.Contains(log::Level::Error, "'Level': the scene is being unloaded"));
    if (GetParam().ending == Ending::Unloaded) {
        ASSERT_TRUE(refugeeHandle);
        EXPECT_EQ(refugee->scene(), world.ActiveScene());
        EXPECT_TRUE(refugee->ActiveInHierarchy());
        EXPECT_GE(heartbeat->updates, 1);
        EXPECT_NE(world.Find("Child"), nullptr);
    }
    if (harness) {
        EXPECT_EQ(world.GetSceneByName("Level"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEnding, UnloadMeddlingTest,
                         ::testing::Values(UnloadCase{Hook::OnDisable, Ending::Unloaded},
                                           UnloadCase{Hook::OnDestroy, Ending::Unloaded},
                                           UnloadCase{Hook::OnDisable, Ending::ReplacedBySingleLoad},
                                           UnloadCase{Hook::OnDestroy, Ending::ReplacedBySingleLoad},
                                           UnloadCase{Hook::OnDisable, Ending::WorldDestroyed},
                                           UnloadCase{Hook::OnDestroy, Ending::WorldDestroyed}));

TEST(SceneUnloadTest, NoObjectMovesIntoOrUnderAnUnloadingScene) {
    HarnessConfig config;
    config.buildList = {{"Safe", nullptr}, {"Level", nullptr}};
    Harness harness(std::move(config));
    World& world = harness.world();
    world.LoadSceneAsync("Level");
    harness.Frames(1);
    Scene* level = world.GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    GameObject* outsider = world.CreateObject("Outsider");
    GameObject* anchor = level->CreateObject("Anchor");
    bool movedIn = true;
    struct Mover : Component {
        std::function<void()> onDisable;
        void OnDisable() override { onDisable(); }
    };
    level->CreateObject("Mover")->AddComponent<Mover>()->onDisable = [&] {
        movedIn = world.MoveToScene(*outsider, *level);
        outsider->SetParent(anchor);
    };
    LogCapture log;
    world.UnloadSceneAsync("Level");
    harness.Frames(1);

    EXPECT_FALSE(movedIn);
    EXPECT_EQ(outsider->scene(), world.ActiveScene());
    EXPECT_EQ(outsider->Parent(), nullptr);
    EXPECT_TRUE(outsider->ActiveInHierarchy());
    EXPECT_EQ(log.Count(log::Level::Error), 2);
}

}  // namespace
}  // namespace engine
