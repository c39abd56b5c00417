/*
 * Builds the background and customers of the level scene from the shipped assets and checks what
 * other parts rely on: child names, tags, the order beside each customer and the walk to the
 * counter. The manager starts switched off, and the tests enable it and run frames before they
 * look into its pools of customers. The last tests need no scene: they load the shipped customer
 * file or parse small documents and check the error messages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "game/assets/game_assets.h"
#include "game/level/background_handler.h"
#include "game/level/customer_manager.h"
#include "game/level/customer_script.h"
#include "game/level/mirot_script.h"
#include "game/level/order_layout.h"
#include "game/scenes/gameplay_parts.h"
#include "game/session/session.h"
#include "tests/game/level_people_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// Only the background and the customers of the level scene, seen through the level's camera.
engine::HarnessConfig CustomersScene(const GameAssets& assets) {
    engine::HarnessConfig config;
    // The scene builder keeps a reference to the assets and runs later, when the harness loads the
    // scene. The assets passed in must therefore outlive the harness.
    config.buildList = {
        {"Gameplay", [&assets](engine::Scene& scene) {
             GameObject* camera = scene.CreateObject("Main Camera");
             camera->SetTag(engine::Camera::kMainCameraTag);
             camera->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
             GameplayParts parts{scene, assets, *engine::ui_builder::MakeCanvas(scene, "Canvas")};
             BuildGameplayBackground(parts);
             BuildGameplayCustomers(parts);
         }}};
    return config;
}

class GameplayCustomersTest : public ::testing::Test {
  protected:
    GameplayCustomersTest()
        : assets_(LoadGameAssets(SARVOLI_ASSET_DIR).value.value()), harness_(CustomersScene(assets_)) {
        // One frame is run so that the scene stands and its session can be asked for the manager
        // before a test begins.
        harness_.Frames(1);
    }

    // Follows the session's reference without a check, so the customers must have been built. The
    // first test asserts this before it calls here.
    CustomerManager& manager() { return *SessionOf(world()).customers.Get(); }
    engine::World& world() { return harness_.world(); }

    // Declared before the harness because members are built in this order and destroyed in
    // reverse. The harness's scene builder refers to these assets, so they have to exist first and
    // go last.
    GameAssets assets_;
    engine::Harness harness_;
};

TEST_F(GameplayCustomersTest, TheManagerWaitsSwitchedOffWithTheShippedKinds) {
    ASSERT_NE(SessionOf(world()).customers.Get(), nullptr);
    EXPECT_FALSE(manager().Enabled()) << "the level controller switches it on";
    EXPECT_GE(manager().customerType.size(), 3u);
    EXPECT_EQ(manager().levelName, "Level01");
    ASSERT_NE(SessionOf(world()).levelItems.Get(), nullptr);
    EXPECT_EQ(SessionOf(world()).levelItems.Get()->toppings.size(), assets_.catalogue.toppings.size());
    const GameObject* background = world().Find("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->ChildCount(), 1u) << "one picture for the time of day";
}

TEST_F(GameplayCustomersTest, EveryKindLooksDifferentAndCarriesWhatTheOtherPartsLookFor) {
    manager().SetEnabled(true);
    harness_.Frames(1);
    // The first place lies left of the middle and the second lies right of it, which also settles
    // the side from which a customer walks in.
    EXPECT_LT(manager().emitTransform[0].x, 0);
    EXPECT_GT(manager().emitTransform[1].x, 0);
    // Collects the name of each kind's picture. A set drops duplicates, so its size equals the
    // number of pools only if no two kinds share a picture.
    std::set<std::string> people;
    for (const auto& copies : manager().customerPool) {
        ASSERT_FALSE(copies.empty());
        GameObject& customer = *copies.front();
        customer.SetActive(true);
        EXPECT_TRUE(customer.CompareTag(CustomerScript::kTag));
        EXPECT_EQ(customer.Layer(), CustomerScript::kLayer);
        EXPECT_NE(customer.GetComponent<engine::BoxCollider2D>(), nullptr);
        // Paths are read from the customer downwards by child name, so renaming or moving one of
        // these children in the builder breaks the parts that look it up.
        for (std::string_view path :
             {"BalloonOrder/MirotSetParent/MirotSet/Mirot", "BalloonOrder/MirotSetParent/MirotSet/CheckList",
              "BalloonOrder/DrinkGroup/Tea", "BalloonOrder/DrinkGroup/OrangeJuice",
              "BalloonOrder/DrinkGroup/CheckList", "Canvas/Frame/Bar", "Canvas/Clock"}) {
            EXPECT_NE(customer.Find(path), nullptr) << customer.Name() << "/" << path;
        }
        // Topping children are named by ToppingName(), so the path is built from the same function
        // and follows it if a name changes.
        for (Topping item : {Topping::Kerupuk, Topping::Kecap}) {
            EXPECT_NE(customer.Find("BalloonOrder/MirotSetParent/MirotSet/" + std::string(ToppingName(item))),
                      nullptr);
        }
        EXPECT_TRUE(customer.Find("BalloonOrder/DrinkGroup/Tea")->CompareTag("Tea"));
        EXPECT_TRUE(customer.Find("BalloonOrder/DrinkGroup/OrangeJuice")->CompareTag("OrangeJuice"));
        const GameObject* money = customer.Find("Money");
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->Parent(), &customer) << "the counter pays the money's parent";
        EXPECT_TRUE(money->CompareTag(CustomerScript::kMoneyTag));
        EXPECT_NE(money->GetComponent<engine::BoxCollider2D>(), nullptr);
        EXPECT_EQ(customer.Find("Canvas")->GetComponent<engine::Canvas>()->renderMode,
                  engine::CanvasRenderMode::WorldSpace);
        people.insert(customer.Find("Body/Person")->GetComponent<engine::SpriteRenderer>()->sprite->name);
        EXPECT_NE(customer.Find("Body/Face"), nullptr);
        customer.SetActive(false);
    }
    EXPECT_EQ(people.size(), manager().customerPool.size());
}

TEST_F(GameplayCustomersTest, ServingBringsACustomerWithADrawnOrderToTheLeftPlace) {
    manager().SetEnabled(true);
    harness_.Seconds(0.6);
    const GameObject* first = nullptr;
    for (const auto& copies : manager().customerPool) {
        for (const GameObject* copy : copies) {
            // Keeps the last active copy found and leaves the pointer unchanged for idle ones, so
            // it stays null if nobody has come.
            first = copy->ActiveSelf() ? copy : first;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_LT(first->transform().Position().x, 0);
    const auto* order = first->Find("BalloonOrder/MirotSetParent/MirotSet")->GetComponent<MirotScript>();
    EXPECT_GE(order->matchIndex, 1);
    EXPECT_TRUE(first->Find("BalloonOrder/MirotSetParent/MirotSet/Mirot")->ActiveInHierarchy());
}

// The walk is the picture's alone: the customer stands at its place and shows its order from its first
// frame, while its drawn body comes in from its own side and settles at the counter.
TEST_F(GameplayCustomersTest, ADrawnCustomerWalksInFromItsSideWhileItsOrderIsAlreadyShown) {
    manager().SetEnabled(true);
    const GameObject* first = nullptr;
    // Stops on the frame on which the first customer appears, since the body must be measured at
    // the start of its walk. The 60-frame limit ends the search if nobody comes.
    for (int frame = 0; frame < 60 && first == nullptr; ++frame) {
        harness_.Frames(1);
        for (const auto& copies : manager().customerPool) {
            for (const GameObject* copy : copies) {
                first = copy->ActiveSelf() ? copy : first;
            }
        }
    }
    ASSERT_NE(first, nullptr);
    const float place = first->transform().Position().x;
    const GameObject& body = *first->Find("Body");
    EXPECT_TRUE(first->Find("BalloonOrder")->ActiveInHierarchy());
    // The customer's own position is already its final place, and only the Body child is set off
    // to the left. After a second the root must not have moved at all, while the body has closed
    // the gap to within 0.01.
    EXPECT_LT(body.transform().Position().x, place - 1) << "comes from the left, where its place is";
    harness_.Seconds(1);
    EXPECT_EQ(first->transform().Position().x, place);
    EXPECT_NEAR(body.transform().Position().x, place, 0.01f);
    EXPECT_EQ(first->Find("Body/Person")->GetComponent<engine::SpriteRenderer>()->sprite->kind,
              engine::SpriteRecipe::Kind::Art);
}

TEST_F(GameplayCustomersTest, TheToppingsAnOrderShowsTakeTheFirstCellsBesideTheBowl) {
    // Owning every topping lets any of them turn up in an order, so the layout is tried with more
    // than the starting set.
    for (Toppings& record : SessionOf(world()).levelItems.Get()->toppings) {
        record.owned = true;
    }
    manager().SetEnabled(true);
    harness_.Frames(1);
    GameObject& customer = *manager().customerPool.front().front();
    GameObject& set = *customer.Find("BalloonOrder/MirotSetParent/MirotSet");
    const auto& cells = set.GetComponent<OrderLayout>()->cells;
    // The customer is switched on and off ten times and the layout is checked after each switching
    // on, so one lucky order is not enough to pass.
    for (int visit = 0; visit < 10; ++visit) {
        customer.SetActive(true);
        std::size_t next = 0;
        for (const auto& child : set.Children()) {
            // Active children other than the bowl and the check list are the toppings shown. They
            // are taken in child order, and each must sit in the next cell with no gap left by a
            // hidden one.
            if (child->ActiveSelf() && child->Name() != "Mirot" && child->Name() != "CheckList") {
                ASSERT_LT(next, cells.size());
                EXPECT_EQ(child->transform().LocalPosition(), cells[next++]) << child->Name();
            }
        }
        // The bowl counts as one item besides the toppings: with three toppings shown, matchIndex
        // must be 4.
        EXPECT_EQ(static_cast<int>(next) + 1, set.GetComponent<MirotScript>()->matchIndex);
        customer.SetActive(false);
    }
}

TEST(CustomerAssetsTest, TheShippedFileLoads) {
    const AssetResult<CustomerAssets> loaded = LoadCustomerAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    EXPECT_GE(loaded.value->kinds.size(), 3u);
}

TEST(CustomerAssetsTest, BadValuesAreNamedWithTheirFieldAndValue) {
    // A complete, valid document from which each case is made by changing one fragment, so an
    // error can be traced to that change alone.
    const std::string good =
        R"({"poolNumber": 9, "emitTimer": [2, 4], "delayTimer": [2, 3], "waitingFactor": 1,
        "leaveSeconds": 0.8, "placeOffset": 2.6, "placeHeight": 0.6, "thief": "T", "money": "M",
        "angryFace": "A", "eatingFace": "E",
        "kinds": [{"name": "Bapak", "face": "F", "shirt": "#3F7FBF", "waitTime": 20, "drinkPrice": 3,
                   "voicePitch": 1}]})";
    // Without this check a mistake in the base text would make each case fail to parse for the
    // wrong reason.
    ASSERT_TRUE(ParseCustomerAssets(good, "customers.json").Ok());
    // The fragment to replace, its replacement, and how the first error must begin.
    struct Case {
        std::string from, to, expected;
    };
    // Covers a zero where a positive number is needed, a range given backwards, a pair with one
    // value, a wrong type, a missing field and an empty list. The last case moves the old list to
    // an unused key, so the text stays valid JSON and only the emptiness is at fault.
    const Case cases[] = {
        {"\"poolNumber\": 9", "\"poolNumber\": 0", "customers.json: poolNumber is 0"},
        {"\"emitTimer\": [2, 4]", "\"emitTimer\": [4, 2]", "customers.json: emitTimer is [4,2]"},
        {"\"delayTimer\": [2, 3]", "\"delayTimer\": [2]", "customers.json: delayTimer is [2]"},
        {"\"waitTime\": 20", "\"waitTime\": -1", "customers.json: kinds[0].waitTime is -1"},
        {"\"shirt\": \"#3F7FBF\"", "\"shirt\": \"blue\"", "customers.json: kinds[0].shirt is \"blue\""},
        {"\"voicePitch\": 1", "\"voicePitch\": \"high\"", "customers.json: kinds[0].voicePitch is"},
        {"\"face\": \"F\", ", "", "customers.json: kinds[0].face"},
        {"\"kinds\": [{", "\"kinds\": [], \"x\": [{", "customers.json: kinds is empty"},
    };
    for (const Case& c : cases) {
        std::string broken = good;
        const std::size_t at = broken.find(c.from);
        // Guards the table itself: a fragment that no longer occurs in the base text would
        // otherwise go unnoticed or make replace() throw.
        ASSERT_NE(at, std::string::npos) << c.from;
        broken.replace(at, c.from.size(), c.to);
        const AssetResult<CustomerAssets> result = ParseCustomerAssets(broken, "customers.json");
        EXPECT_FALSE(result.Ok()) << c.to;
        ASSERT_FALSE(result.errors.empty()) << c.to;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The rest of the message may be reworded freely.
        EXPECT_EQ(result.errors.front().rfind(c.expected, 0), 0u) << result.errors.front();
    }
}

TEST(CustomerAssetsTest, TwoKindsOfTheSameNameAreRefused) {
    const std::string doc =
        R"({"poolNumber": 9, "emitTimer": [2, 4], "delayTimer": [2, 3], "waitingFactor": 1,
        "leaveSeconds": 0.8, "placeOffset": 2.6, "placeHeight": 0.6, "thief": "T", "money": "M",
        "angryFace": "A", "eatingFace": "E",
        "kinds": [{"name": "Ibu", "face": "F", "shirt": "#3F7FBF", "waitTime": 20, "drinkPrice": 3, "voicePitch": 1},
                  {"name": "Ibu", "face": "G", "shirt": "#3F7FBF", "waitTime": 20, "drinkPrice": 3, "voicePitch": 1}]})";
    const AssetResult<CustomerAssets> result = ParseCustomerAssets(doc, "customers.json");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.errors.front(),
              "customers.json: kinds[1].name is \"Ibu\" again, needs a name of its own");
}

}  // namespace
}  // namespace sarvoli
