/*
 * Pins down when component hooks and frame hooks run, by having them append names to a shared
 * journal that is compared with an expected sequence. Tests build objects in the fixture's world,
 * advance it with Harness::Frames, and clear the journal to drop setup entries before the part
 * they examine. Activating or adding a component can call hooks at once, while Start, Update and
 * destruction wait for a frame. The last two tests cover object lookups and the folding of parent
 * transforms, and run no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"

namespace engine {
namespace {

// Records every hook it receives into a shared journal, prefixed with its label.
class Recorder : public Component {
  public:
    // The journal is held by reference, so it has to live longer than the component; the label is
    // the recorder's own and tells several recorders in one journal apart.
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

  private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    std::vector<std::string> journal;  // outlives the world: destruction hooks write to it
    Harness harness;
    // Bound from harness, so it must stay declared after it: members are initialised in
    // declaration order.
    World& world = harness.world();
};

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    GameObject* object = world.CreateObject("A");
    object->AddComponent<Recorder>(journal, "a");
    harness.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, CopyOfHiddenTemplateAwakensOnlyWhenFirstShown) {
    // The flag makes the copy start inactive. The builder still attaches the recorder to it, but
    // Awake is held back until the copy is first shown.
    const Template hidden{"Bowl", true,
                          [this](GameObject& root) { root.AddComponent<Recorder>(journal, "bowl"); }};
    GameObject* copy = world.Instantiate(hidden);
    harness.Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(copy->ActiveInHierarchy());

    copy->SetActive(true);
    // No frame has run since SetActive, so both hooks were called inside it. Start is absent
    // because it waits for a frame, and showing the copy again repeats OnEnable but not Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"bowl.Awake", "bowl.OnEnable"}));
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"bowl.Awake", "bowl.OnEnable", "bowl.OnDisable", "bowl.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAnAncestorDisablesDescendants) {
    GameObject* parent = world.CreateObject("Parent");
    GameObject* child = world.CreateObject("Child", parent);
    child->AddComponent<Recorder>(journal, "child");
    harness.Frames(1);
    journal.clear();

    parent->SetActive(false);
    // The child's own flag is untouched; only the state that folds in its ancestors changes. That
    // is why turning the parent back on is enough to restore the child.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    harness.Frames(1);
    parent->SetActive(true);
    harness.Frames(1);
    // The frame run while the parent was off left nothing between OnDisable and OnEnable. Start is
    // not repeated, since it already ran in the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Update",
                                                 "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotStarted) {
    GameObject* object = world.CreateObject("A");
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    recorder->SetEnabled(false);
    harness.Frames(1);
    // Awake and OnEnable come from AddComponent itself, before SetEnabled is reached. The frame
    // then adds neither Start nor Update, and the pending Start is delivered in the first frame
    // after enabling.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();

    recorder->SetEnabled(true);
    harness.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionHappensAtTheEndOfTheFrame) {
    GameObject* object = world.CreateObject("A");
    object->AddComponent<Recorder>(journal, "a");
    harness.Frames(1);
    journal.clear();

    WeakRef<GameObject> handle(object);
    world.Destroy(object);
    // Destroy only schedules the removal: the object stays alive and active, and gets a full
    // Update and LateUpdate before OnDisable and OnDestroy. After the frame the raw pointer
    // dangles, so only the weak handle may be asked.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(object->ActiveInHierarchy());
    harness.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverAwakenedComponentGetsNoDestroyHook) {
    GameObject* object = world.CreateObject("A");
    // The object must be inactive before the component is added, otherwise AddComponent would
    // awaken it at once and the destroy hook would be due.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "a");
    world.Destroy(object);
    harness.Frames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, FocusReachesActiveComponentsOnly) {
    world.CreateObject("On")->AddComponent<Recorder>(journal, "on");
    GameObject* off = world.CreateObject("Off");
    off->AddComponent<Recorder>(journal, "off");
    off->SetActive(false);
    harness.Frames(1);
    journal.clear();

    harness.Focus(false);
    harness.Frames(1);
    // The blur is journalled ahead of this frame's Update, which makes it the first entry after
    // the clear.
    EXPECT_EQ(journal.front(), "on.Blur");
    EXPECT_FALSE(world.application().IsFocused());
}

// Records the frame order from a component's side: Start, Update, routines, LateUpdate, fixed steps,
// end-of-frame routines, destruction.
class FrameOrderProbe : public Component {
  public:
    explicit FrameOrderProbe(std::vector<std::string>& journal) : journal_(journal) {}

  protected:
    void Start() override {
        journal_.push_back("Start");
        // Both routines begin by waiting for the next frame, so neither leaves an entry in the
        // frame that calls Start. They are started in this order, but what separates them in the
        // journal is the point of the frame each one waits for.
        StartCoroutine(Everyframe());
        StartCoroutine(AtEndOfFrame());
    }
    void Update() override { journal_.push_back("Update"); }
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
    void FixedUpdate() override { journal_.push_back("FixedUpdate"); }
    void OnDestroy() override { journal_.push_back("Destroy"); }

  private:
    // The loop has no exit of its own and goes on until the component is destroyed. It resumes
    // after Update and before the Animation hooks.
    Routine Everyframe() {
        while (true) {
            co_await NextFrame();
            journal_.push_back("Routine");
        }
    }
    // Runs in the frame after Start. The wait for the end of the frame resumes after drawing, and
    // a Destroy made that late is still carried out in the same frame, so Destroy directly follows
    // EndOfFrame.
    Routine AtEndOfFrame() {
        co_await NextFrame();
        co_await WaitForEndOfFrame();
        journal_.push_back("EndOfFrame");
        world().Destroy(&gameObject());
    }
    std::vector<std::string>& journal_;
};

class JournalDrawer : public FrameDrawer {
  public:
    explicit JournalDrawer(std::vector<std::string>& journal) : journal_(journal) {}
    void DrawFrame() override { journal_.push_back("Draw"); }

  private:
    std::vector<std::string>& journal_;
};

TEST_F(LifecycleTest, FrameOrderIsFixed) {
    // Hooks are added in the reverse of their order in the frame: the phase decides, not who came first.
    JournalDrawer drawer(journal);
    // The world keeps a pointer to this local drawer and outlives the test body, so the pointer is
    // reset to null at the end of the test.
    world.SetFrameDrawer(&drawer);
    world.AddHook(FramePhase::Layout, [this] { journal.push_back("Layout"); });
    world.AddHook(FramePhase::Tweens, [this] { journal.push_back("Tweens"); });
    world.AddHook(FramePhase::Animation, [this] { journal.push_back("Animation"); });
    world.AddFixedStepHook([this](double step) {
        EXPECT_DOUBLE_EQ(step, 0.02);
        journal.push_back("Physics");
    });
    world.AddHook(FramePhase::Input, [this] { journal.push_back("InputHook"); });
    InputOf(world).onFingerDown.Subscribe([this](const Finger&) { journal.push_back("FingerDown"); });
    world.AddHook(FramePhase::Sound, [this] { journal.push_back("Sound"); });
    harness.Frames(1);
    journal.clear();

    world.CreateObject("Probe")->AddComponent<FrameOrderProbe>(journal);
    harness.Frames(1);
    // A component started this frame takes its first fixed step in the next one.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Sound", "InputHook", "Physics", "Physics", "Start", "Update",
                                        "Animation", "Tweens", "LateUpdate", "Layout", "Draw"}));
    journal.clear();

    // Frame 3 holds two fixed steps: 3 × 1/30 s of scaled time covers six steps of 0.02 s.
    harness.FingerDown(0, {10, 10});
    // The press is delivered inside the frame, not when the harness is told of it: FingerDown
    // comes after Sound and before the Input hooks. Within each fixed step the component's
    // FixedUpdate precedes the physics hook.
    harness.Frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Sound", "FingerDown", "InputHook", "FixedUpdate", "Physics",
                                        "FixedUpdate", "Physics", "Update", "Routine", "Animation", "Tweens",
                                        "LateUpdate", "Layout", "Draw", "EndOfFrame", "Destroy"}));
    world.SetFrameDrawer(nullptr);
}

TEST_F(LifecycleTest, HooksAddedOrRemovedByAHookTakeEffectInTheNextFrame) {
    // Captured by reference and filled in only after the first hook is registered, so that hook
    // reads the real id when it runs.
    SubscriptionId later = 0;
    bool meddled = false;
    world.AddHook(FramePhase::Tweens, [&] {
        journal.push_back("first");
        // Meddling once keeps the second frame from adding another 64 hooks and removing the same
        // one again.
        if (!meddled) {
            meddled = true;
            // Enough hooks to move the list in memory while this one runs.
            for (int i = 0; i < 64; ++i) {
                world.AddHook(FramePhase::Tweens, [this] { journal.push_back("added"); });
                // Added and removed within the same running hook, so it must not run in this frame
                // or in the next.
                world.RemoveHook(world.AddHook(FramePhase::Tweens, [this] { journal.push_back("gone"); }));
            }
            world.RemoveHook(later);
        }
    });
    later = world.AddHook(FramePhase::Tweens, [this] { journal.push_back("later"); });
    harness.Frames(1);
    // The removed hook still runs in the frame that removes it, and none of the 64 additions do.
    // The next frame shows the reverse.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "later"}));
    journal.clear();

    harness.Frames(1);
    std::vector<std::string> expected{"first"};
    expected.insert(expected.end(), 64, "added");
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, LookupsSeeActiveObjectsOnly) {
    GameObject* shown = world.CreateObject("Counter");
    shown->SetTag("Counter");
    shown->AddComponent<Recorder>(journal, "shown");
    // Shares its name with the shown object, so the lookup by name has to pass over the inactive
    // one to give a single answer.
    GameObject* hidden = world.CreateObject("Counter");
    hidden->AddComponent<Recorder>(journal, "hidden");
    hidden->SetActive(false);
    GameObject* child = world.CreateObject("Slot", shown);
    world.CreateObject("Stand", child);

    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(world.FindWithTag("Counter"), shown);
    EXPECT_EQ(world.Find("Counter"), shown);
    // A path is followed from the object it is asked on, one child name per slash; a missing step
    // gives null.
    EXPECT_EQ(shown->Find("Slot/Stand")->Name(), "Stand");
    EXPECT_EQ(shown->Find("Slot/Missing"), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Recorder>(), nullptr);
    // The recorder sits on the hidden object itself, so the search includes its starting object,
    // and the flag makes it accept inactive ones.
    EXPECT_NE(hidden->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST(TransformTest, WorldPositionFoldsInParents) {
    Harness harness;
    GameObject* parent = harness.world().CreateObject("Parent");
    parent->transform().SetLocalPosition({10, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2});
    GameObject* child = harness.world().CreateObject("Child", parent);
    child->transform().SetLocalPosition({1, 0});

    // Scale is applied first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by
    // 90 degrees to (0, 2) and shifts by 10 to (10, 2).
    EXPECT_NEAR(child->transform().Position().x, 10, 1e-4);
    EXPECT_NEAR(child->transform().Position().y, 2, 1e-4);

    // Setting a world position runs the same steps backwards: (0, 0) minus (10, 0) is (-10, 0),
    // turned back it is (0, 10), and halved it gives a local position of (0, 5).
    child->transform().SetPosition({0, 0});
    EXPECT_NEAR(child->transform().Position().x, 0, 1e-4);
    EXPECT_NEAR(child->transform().Position().y, 0, 1e-4);

    // Detaching keeps the place in the world, so the local position becomes the world one and the
    // parent's 90 degrees pass into the child's own rotation.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->transform().LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(child->transform().Rotation(), 90, 1e-4);
}

}  // namespace
}  // namespace engine
