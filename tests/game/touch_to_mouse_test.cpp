/*
 * Drives a TouchToMouseConverter with simulated fingers and checks which messages the touched
 * objects get in which frame. The fixture places a camera and two targets with colliders; each
 * target carries a Recorder that writes what it receives into one shared journal. A test queues
 * finger input, calls Frame to run a single frame and compares the journal with the expected
 * messages. Many expectations are about timing, as some messages come a frame or more after the
 * input that caused them, so adding or removing a Frame call changes what a test means.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/world.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "game/presentation/touch_handlers.h"
#include "game/presentation/touch_to_mouse_converter.h"
#include "game/session/session.h"

namespace sarvoli {
namespace {

using engine::GameObject;
using engine::Vec2;
using Journal = std::vector<std::string>;

// Writes every message its object receives.
class Recorder : public engine::Component,
                 public IMouseDownHandler,
                 public IMouseDragHandler,
                 public IMouseUpHandler,
                 public IPinchStartHandler,
                 public IPinchHandler,
                 public IPinchEndHandler {
  public:
    explicit Recorder(Journal& journal) : journal_(journal) {}

    void OnMouseDown() override { Write("down"); }
    void OnMouseDrag() override { Write("drag"); }
    void OnMouseUp() override { Write("up"); }
    void OnPinchStart() override { Write("pinch start"); }
    void OnPinch(float rate) override { Write(fmt::format("pinch {:.2f}", rate)); }
    void OnPinchEnd() override { Write("pinch end"); }

  private:
    // The object's name goes in front, so that one journal can show both who was told and in what
    // order, as in "A up" followed by "B down".
    void Write(const std::string& message) { journal_.push_back(gameObject().Name() + " " + message); }
    Journal& journal_;
};

// Only the pinch, to show that each message reaches the components that handle it and no others.
class PinchOnly : public engine::Component, public IPinchHandler {
  public:
    explicit PinchOnly(Journal& journal) : journal_(journal) {}
    void OnPinch(float /*rate*/) override { journal_.push_back("pinch only"); }

  private:
    Journal& journal_;
};

// At 1280 × 720 with an orthographic size of 3.6 a metre is 100 pixels and the screen's centre is the
// world's origin. A sits left of the centre, B right of it, and nothing in between.
constexpr Vec2 kOnA{440, 360};
// 20 pixels across and 10 pixels down or up from kOnA are 0.2 and 0.1 metres, still well inside
// A's box, so a move here changes the position but not the object.
constexpr Vec2 kElsewhereOnA{460, 350};
constexpr Vec2 kOnB{840, 360};
constexpr Vec2 kOnNothing{640, 360};

class TouchToMouseTest : public ::testing::Test {
  protected:
    TouchToMouseTest() {
        GameObject* camera = world().CreateObject("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
        a = Target("A", {-2, 0});
        Target("B", {2, 0});
        converter = world().CreateObject("Input")->AddComponent<TouchToMouseConverter>();
        // One frame passes before the test begins, so the first call of Frame shows only the
        // answer to the test's own input.
        game.Frames(1);
    }

    GameObject* Target(std::string name, Vec2 position) {
        GameObject* object = world().CreateObject(std::move(name));
        object->transform().SetLocalPosition(position);
        object->AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
        object->AddComponent<Recorder>(journal);
        return object;
    }
    engine::World& world() { return game.world(); }
    // Runs the frame in which the queued input takes effect and gives what it sent.
    Journal Frame() {
        // Clearing first keeps the messages of earlier frames out of the result, including those
        // of frames run directly through game.
        journal.clear();
        game.Frames(1);
        return journal;
    }

    engine::Harness game;
    GameObject* a = nullptr;
    TouchToMouseConverter* converter = nullptr;
    Journal journal;
};

TEST_F(TouchToMouseTest, ATapIsADownAndAnUpOnTheObject) {
    game.FingerDown(0, kOnA);
    EXPECT_EQ(Frame(), (Journal{"A down"}));
    EXPECT_EQ(converter->touchState, TouchToMouseState::Down);
    EXPECT_EQ(Frame(), Journal{}) << "a finger that stays says nothing";
    game.FingerUp(0);
    EXPECT_EQ(Frame(), (Journal{"A up"}));
    EXPECT_EQ(converter->touchState, TouchToMouseState::Up);
    EXPECT_FALSE(converter->beforeTransform);
}

// Over empty space the drag stays with A, and A also gets the final up although the finger is no
// longer on it. Moving onto another object ends differently, as the next test shows.
TEST_F(TouchToMouseTest, ADragThatLeavesItsObjectKeepsDraggingItAndLetsGoOfItOverNothing) {
    game.FingerDown(0, kOnA);
    Frame();
    game.FingerMove(0, kElsewhereOnA);
    EXPECT_EQ(Frame(), (Journal{"A drag"}));
    game.FingerMove(0, kOnNothing);
    EXPECT_EQ(Frame(), (Journal{"A drag"}));
    EXPECT_EQ(converter->touchState, TouchToMouseState::Drag);
    game.FingerUp(0);
    EXPECT_EQ(Frame(), (Journal{"A up"}));
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(TouchToMouseTest, AFingerThatMovesOntoAnotherObjectLetsGoOfTheFirst) {
    game.FingerDown(0, kOnA);
    Frame();
    game.FingerMove(0, kOnB);
    // Both messages fall in the same frame, the old object's up first. B starts with a down and
    // not with a drag, although the finger never left the screen.
    EXPECT_EQ(Frame(), (Journal{"A up", "B down"}));
    EXPECT_EQ(converter->touchState, TouchToMouseState::Down);
    game.FingerUp(0);
    EXPECT_EQ(Frame(), (Journal{"B up"}));
}

// The rate is the present distance divided by the one at the start. The fingers begin 540 - 440 =
// 100 pixels apart; 200 pixels give 2.00 and 50 pixels give 0.50. Measured against the previous
// frame, the last would be 0.25.
TEST_F(TouchToMouseTest, APinchReportsTheRateAgainstItsStartAndEndsWhenAFingerIsLifted) {
    game.FingerDown(0, kOnA);
    Frame();
    game.FingerDown(1, {540, 360});
    EXPECT_EQ(Frame(), Journal{}) << "a finger that just went down does not pinch yet";
    EXPECT_EQ(Frame(), (Journal{"A pinch start"}));
    EXPECT_FLOAT_EQ(converter->TouchesDistance(), 100);
    game.FingerMove(1, {640, 360});
    EXPECT_EQ(Frame(), (Journal{"A pinch 2.00"}));
    game.FingerMove(1, {490, 360});
    EXPECT_EQ(Frame(), (Journal{"A pinch 0.50"}));
    game.FingerUp(1);
    // The frame in which the finger is lifted is silent; the end of the pinch is reported in the
    // one after.
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(), (Journal{"A pinch end"}));
    EXPECT_EQ(converter->touchState, TouchToMouseState::PinchEnd);
}

// A finger on A, then a second one: the pinch starts in the frame after the second finger went down.
void StartPinchOnA(engine::Harness& game) {
    game.FingerDown(0, kOnA);
    game.Frames(1);
    game.FingerDown(1, {540, 360});
    // The first of these frames takes in the second finger and the other starts the pinch, so the
    // state is Pinching on return.
    game.Frames(2);
}

TEST_F(TouchToMouseTest, AFingerThatStaysAfterAPinchSaysNothingUntilEveryFingerIsUp) {
    StartPinchOnA(game);
    ASSERT_EQ(converter->touchState, TouchToMouseState::Pinching);
    game.FingerUp(1);
    Frame();
    EXPECT_EQ(Frame(), (Journal{"A pinch end"}));
    game.FingerMove(0, kElsewhereOnA);
    EXPECT_EQ(Frame(), Journal{});
    game.FingerMove(0, kOnB);
    EXPECT_EQ(Frame(), Journal{});
    game.FingerUp(0);
    // The release takes three frames from here: a silent one, a second silent one that leaves the
    // state at Up, and a third that sends A its up.
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(converter->touchState, TouchToMouseState::Up);
    EXPECT_EQ(Frame(), (Journal{"A up"})) << "the object the finger went down on is let go once all are up";
}

TEST_F(TouchToMouseTest, BothFingersLiftedInOneFrameEndThePinchWithoutPinchEnd) {
    StartPinchOnA(game);
    ASSERT_EQ(converter->touchState, TouchToMouseState::Pinching);
    game.FingerUp(0);
    game.FingerUp(1);
    // With no finger left the state still passes through PinchEnd on its way to Up, one frame
    // later, but no pinch end message is sent.
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(converter->touchState, TouchToMouseState::PinchEnd);
    Frame();
    EXPECT_EQ(converter->touchState, TouchToMouseState::Up);
}

TEST_F(TouchToMouseTest, APinchNeedsTheFirstFingerOnAnObjectAndFingersApart) {
    game.FingerDown(0, kOnNothing);
    game.FingerDown(1, kOnA);
    Frame();
    Frame();
    EXPECT_EQ(Frame(), Journal{}) << "the first finger is on nothing";
    game.FingerUp(0);
    game.FingerUp(1);
    // Two frames let the lifted fingers work their way through before the second half of the test
    // puts them down again.
    Frame();
    Frame();
    game.FingerDown(0, kOnA);
    game.FingerDown(1, kOnA);
    Frame();
    Frame();
    EXPECT_EQ(Frame(), Journal{}) << "two fingers on one pixel have no distance to start from";
    // 10 pixels of distance are enough. Starting from 0 would leave the rate with a division by
    // zero, so the pinch waits until the fingers are apart.
    game.FingerMove(1, {450, 360});
    EXPECT_EQ(Frame(), (Journal{"A pinch start"}));
}

TEST_F(TouchToMouseTest, AMessageReachesOnlyTheComponentsThatHandleIt) {
    a->AddComponent<PinchOnly>(journal);
    game.FingerDown(0, kOnA);
    EXPECT_EQ(Frame(), (Journal{"A down"}));
    game.FingerDown(1, {540, 360});
    Frame();
    Frame();
    game.FingerMove(1, {640, 360});
    // Recorder was added to A before PinchOnly, and the messages arrive in that order.
    EXPECT_EQ(Frame(), (Journal{"A pinch 2.00", "pinch only"}));
}

TEST_F(TouchToMouseTest, ObjectsOffTheFirstLayerAreNotSeen) {
    a->SetLayer(1);
    game.FingerDown(0, kOnA);
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(TouchToMouseTest, ASecondConverterLogsTheErrorAndStaysIdle) {
    // The capture has to exist before the second converter is added, because the error is logged
    // during AddComponent. The text is matched as it is spelled in the log.
    const engine::LogCapture log;
    auto* second = world().CreateObject("Input2")->AddComponent<TouchToMouseConverter>();
    EXPECT_TRUE(log.Contains(engine::log::Level::Error,
                             "ToughToMouseConverter class is Singleton. use GetInstance()"));
    EXPECT_EQ(TouchToMouseConverter::GetInstance(world()), converter);
    game.FingerDown(0, kOnA);
    EXPECT_EQ(Frame(), (Journal{"A down"})) << "heard once";
    EXPECT_EQ(second->touchState, TouchToMouseState::Up);
}

TEST_F(TouchToMouseTest, SwitchedOffItSendsNothingAndKeepsItsState) {
    converter->isOn = false;
    game.FingerDown(0, kOnA);
    EXPECT_EQ(Frame(), Journal{});
    game.FingerUp(0);
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(converter->touchState, TouchToMouseState::Up);
    EXPECT_FALSE(converter->beforeTransform);
}

TEST_F(TouchToMouseTest, TheMousePositionIsTheFirstTouchOrWhereItWasLastSeen) {
    game.FingerDown(0, kOnB);
    Frame();
    EXPECT_EQ(converter->GetMousePosition(), kOnB);
    // kOnB is 840 - 640 = 200 pixels right of the centre, which at 100 pixels a metre is x = 2,
    // and it lies on the centre line, so y = 0.
    EXPECT_NEAR(converter->GetWorldMousePosition().x, 2, 1e-4);
    EXPECT_NEAR(converter->GetWorldMousePosition().y, 0, 1e-4);
    game.FingerUp(0);
    Frame();
    Frame();
    EXPECT_EQ(converter->GetMousePosition(), kOnB);
}

// The inner block destroys the first world before the next is made. A converter remembered outside
// its world would be found again here as a dangling pointer instead of null.
TEST(TouchToMouseInstanceTest, TheRegisteredConverterGoesWithItsWorld) {
    {
        engine::Harness game;
        auto* converter = game.world().CreateObject("Input")->AddComponent<TouchToMouseConverter>();
        EXPECT_EQ(TouchToMouseConverter::GetInstance(game.world()), converter);
    }
    engine::Harness next;
    EXPECT_EQ(TouchToMouseConverter::GetInstance(next.world()), nullptr);
}

}  // namespace
}  // namespace sarvoli
