/*
 * Checks when and where customers arrive, how pooled copies are reused and what a chosen level
 * changes. MakeManager builds a manager that is switched off; a test adjusts it, enables it, lets
 * simulated time pass and looks at the active copies through Shown and At. The manager creates its
 * pool only after it is enabled, and a customer that leaves becomes a hidden copy that can be used
 * again. Most tests give both ends of each delay the same value, so that arrival times can be
 * stated exactly.
 */
#include "game/level/customer_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/camera.h"
#include "engine/ui/ui_builder.h"
#include "game/session/session.h"
#include "tests/game/level_people_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// Place 0 is the left one and place 1 the right one throughout these tests.
class CustomerManagerTest : public testkit::LevelPeopleFixture {
  protected:
    // The controller's first frame is over: from now on only the tests switch the manager.
    CustomerManagerTest() {
        StartLevel();
        harness().Frames(1);
    }

    // The manager as the scene builds it: off until serving begins, places at ±2.6 m.
    CustomerManager& MakeManager(const CustomerAssets& customers, int poolNumber = 9) {
        // Given its values before it wakes up, as a scene builder does.
        GameObject* object = world().CreateObject("CustomerManager");
        // Held inactive while the component is added and filled in, so that it does not wake up
        // with default values.
        object->SetActive(false);
        auto* manager = object->AddComponent<CustomerManager>();
        // Separate from the object being active: the manager wakes up below but does not start
        // serving until a test enables it.
        manager->SetEnabled(false);
        manager->emitTransform = {{-2.6f, 0.6f}, {2.6f, 0.6f}};
        manager->customerType =
            MakeCustomerTemplates(customers, testkit::ShippedCatalogue(), MakeCustomerVoices());
        manager->poolNumber = poolNumber;
        // Equal ends leave nothing to chance: the second customer is due after 3 s, and an empty
        // place is filled again after 2 s.
        manager->emitTimer = {3, 3};
        manager->delayTimer = {2, 2};
        // The manager wakes here, and a level chosen in the store then replaces the values set
        // above.
        object->SetActive(true);
        return *manager;
    }

    static std::vector<GameObject*> Shown(const CustomerManager& manager) {
        std::vector<GameObject*> shown;
        for (const auto& copies : manager.customerPool) {
            for (GameObject* copy : copies) {
                if (copy->ActiveSelf()) {
                    shown.push_back(copy);
                }
            }
        }
        return shown;
    }

    // Tells the places apart by the sign of x, so it suits only layouts with one place on each
    // side of zero. Returns null while the place is empty.
    static GameObject* At(const CustomerManager& manager, int place) {
        for (GameObject* copy : Shown(manager)) {
            if ((copy->transform().Position().x < 0) == (place == 0)) {
                return copy;
            }
        }
        return nullptr;
    }
};

TEST_F(CustomerManagerTest, NobodyComesBeforeServingBegins) {
    CustomerManager& manager = MakeManager(testkit::OneKind());
    // The manager is known to the session even while it is switched off.
    EXPECT_EQ(SessionOf(world()).customers.Get(), &manager);
    harness().Seconds(10);
    EXPECT_TRUE(manager.customerPool.empty());
}

TEST_F(CustomerManagerTest, TheFirstCustomersComeAfterHalfASecondAndAfterTheEmitDelay) {
    // The 30 is the customers' patience in seconds, long enough that nobody leaves unasked during
    // the test.
    CustomerManager& manager = MakeManager(testkit::OneKind(30));
    manager.SetEnabled(true);
    harness().Frames(1);
    ASSERT_EQ(manager.customerPool.size(), 1u);
    EXPECT_EQ(manager.customerPool[0].size(), 9u);
    harness().Seconds(0.45);
    EXPECT_TRUE(Shown(manager).empty());
    harness().Seconds(0.1);
    ASSERT_NE(At(manager, 0), nullptr);
    EXPECT_EQ(At(manager, 0)->transform().Position(), (engine::Vec2{-2.6f, 0.6f}));
    EXPECT_EQ(At(manager, 1), nullptr);
    // Brings the time since enabling to about 2.98 s, just short of the 3 s emit delay; the next
    // 0.1 s passes it. The delay therefore runs from the start of serving, not from the first
    // arrival.
    harness().Seconds(2.4);
    EXPECT_EQ(At(manager, 1), nullptr);
    harness().Seconds(0.1);
    ASSERT_NE(At(manager, 1), nullptr);
    EXPECT_EQ(At(manager, 1)->transform().Position(), (engine::Vec2{2.6f, 0.6f}));
}

TEST_F(CustomerManagerTest, ALeavingCustomerIsFollowedAtItsPlaceAfterTheDelayByAPooledCopy) {
    // With two copies both are in use after 4 s, so the one that leaves is the only one free to
    // come back.
    CustomerManager& manager = MakeManager(testkit::OneKind(30), 2);
    manager.SetEnabled(true);
    harness().Seconds(4);
    GameObject* first = At(manager, 0);
    GameObject* second = At(manager, 1);
    ASSERT_TRUE(first && second);
    first->GetComponent<CustomerScript>()->DisableCustomer();
    harness().Seconds(1.95);
    EXPECT_EQ(At(manager, 0), nullptr);
    EXPECT_EQ(At(manager, 1), second) << "the other place is not disturbed";
    harness().Seconds(0.1);
    EXPECT_EQ(At(manager, 0), first) << "the first hidden copy in pool order comes back";
}

TEST_F(CustomerManagerTest, APlaceStaysEmptyWhenEveryCopyOfTheDrawnKindIsInUse) {
    // The single copy already stands at place 0 when place 1 falls due at 3 s, so there is nobody
    // to send there.
    CustomerManager& manager = MakeManager(testkit::OneKind(30), 1);
    manager.SetEnabled(true);
    harness().Seconds(5);
    ASSERT_NE(At(manager, 0), nullptr);
    EXPECT_EQ(At(manager, 1), nullptr);
    EXPECT_EQ(Shown(manager).size(), 1u);
}

TEST_F(CustomerManagerTest, DelaysAreDrawnBetweenTheirTwoValues) {
    CustomerManager& manager = MakeManager(testkit::OneKind(30), 2);
    manager.delayTimer = {1, 2};
    manager.SetEnabled(true);
    harness().Seconds(4);
    std::set<int> arrivalFrames;
    for (int visit = 0; visit < 12; ++visit) {
        ASSERT_NE(At(manager, 0), nullptr);
        At(manager, 0)->GetComponent<CustomerScript>()->DisableCustomer();
        const std::int64_t left = harness().Frame();
        // The 3 s limit lies above the longest delay of 2 s, so running out of time means that
        // nobody came.
        ASSERT_TRUE(harness().RunUntil([&] { return At(manager, 0) != nullptr; }, 3));
        const double waited = static_cast<double>(harness().Frame() - left) / 30;
        EXPECT_GE(waited, 1 - 1e-6);
        // Frames last 1/30 s and an arrival shows only at a frame's end, hence two frames of
        // leeway at the top; the lower bound allows only for rounding.
        EXPECT_LE(waited, 2 + 2.0 / 30);
        arrivalFrames.insert(static_cast<int>(harness().Frame() - left));
    }
    EXPECT_GT(arrivalFrames.size(), 1u) << "the delay is drawn anew each time";
}

TEST_F(CustomerManagerTest, TheEndOfTheLevelClearsTheCustomersAndNobodyComesAgain) {
    CustomerManager& manager = MakeManager(testkit::OneKind(30));
    manager.SetEnabled(true);
    harness().Seconds(4);
    ASSERT_EQ(Shown(manager).size(), 2u);
    // Clearing empties both places, which would otherwise call followers after 2 s; the 20 s wait
    // is far beyond that.
    manager.GameEnd();
    manager.ClearAllCustomer();
    manager.SetEnabled(false);
    harness().Seconds(20);
    EXPECT_TRUE(Shown(manager).empty());
}

TEST_F(CustomerManagerTest, ThePlacesFollowTheirInterfaceMarks) {
    // The camera shows 2 × 3.6 = 7.2 m of height, and 100 interface units come out as one metre: a
    // mark at (-300, 50) becomes (-3, 0.5), replacing the -2.6 m set by MakeManager.
    world().CreateObject("Camera")->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
    GameObject* canvas = engine::ui_builder::MakeCanvas(*world().ActiveScene(), "Canvas");
    CustomerManager& manager = MakeManager(testkit::OneKind(30));
    manager.uiSpaceEmitTransforms = {
        engine::ui_builder::Anchored(*canvas, "Place0", {0.5f, 0.5f}, {-300, 50}, {100, 100}),
        engine::ui_builder::Anchored(*canvas, "Place1", {0.5f, 0.5f}, {300, 50}, {100, 100})};
    manager.SetEnabled(true);
    harness().Frames(1);
    ASSERT_EQ(manager.emitTransform.size(), 2u);
    EXPECT_NEAR(manager.emitTransform[0].x, -3, 1e-4);
    EXPECT_NEAR(manager.emitTransform[0].y, 0.5f, 1e-4);
    EXPECT_NEAR(manager.emitTransform[1].x, 3, 1e-4);
}

TEST_F(CustomerManagerTest, AChosenLevelBringsItsOwnCustomersAndValues) {
    // Filled before MakeManager, because the manager takes over the level's values when it wakes
    // up.
    LevelDifficulty& level = store().levelDiff;
    level.levelName = "Level07";
    level.customerType =
        MakeCustomerTemplates(testkit::OneKind(10), testkit::ShippedCatalogue(), MakeCustomerVoices());
    level.emitTimer = {5, 5};
    level.delayTimer = {4, 4};
    level.waitingFactor = 1.5f;
    CustomerManager& manager = MakeManager(testkit::ShippedCustomers());
    EXPECT_EQ(manager.levelName, "Level07");
    ASSERT_EQ(manager.customerType.size(), 1u);
    EXPECT_EQ(manager.emitTimer, (std::vector<float>{5, 5}));
    EXPECT_EQ(manager.delayTimer, (std::vector<float>{4, 4}));
    manager.SetEnabled(true);
    harness().Seconds(0.6);
    GameObject* first = At(manager, 0);
    ASSERT_NE(first, nullptr);
    // The kind's patience of 10 s times 1.5 gives 15. At 0.6 s the customer has been there for
    // about 0.1 s, which the tolerance allows for.
    EXPECT_NEAR(first->GetComponent<CustomerScript>()->timer, 15, 0.1) << "patience times the level's factor";
}

}  // namespace
}  // namespace sarvoli
