/*
 * Checks what customers order and what the level's item records hold. A test sets ownership with
 * `Own`, then starts the level, which copies the store's records, and then builds an order part
 * whose children are found by name. Hiding and showing a part makes a new draw, so the tests
 * toggle it many times and look at the whole set of draws, not at a single one. Parts are built
 * inactive so that their fields and children are in place before the first showing.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/level/drink_script.h"
#include "game/level/mirot_script.h"
#include "game/session/session.h"
#include "tests/game/level_people_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// These names must match the topping records, since the tests compare the names of shown children
// with the owned names. The base and the tick are not toppings and are added separately.
const std::vector<std::string_view> kToppingNames = {"Kerupuk", "Cakwe",  "Emping", "Tongcai",
                                                     "Ayam",    "Kacang", "Cabe",   "Kecap"};

class OrdersTest : public testkit::LevelPeopleFixture {
  protected:
    // An order's bowl part: the base, every topping and the tick, each child with a picture.
    MirotScript& MakeOrder(int orderOffset = 0) {
        GameObject* order = world().CreateObject("MirotSet");
        // The order stays inactive until `Draws` shows it, so `orderSet` and `orderOffset` are set
        // before the script's first draw.
        order->SetActive(false);
        for (std::string_view name : {"Mirot", "CheckList"}) {
            AddItem(*order, std::string(name));
        }
        for (std::string_view name : kToppingNames) {
            AddItem(*order, std::string(name));
        }
        auto* script = order->AddComponent<MirotScript>();
        script->orderSet = true;
        script->orderOffset = orderOffset;
        return *script;
    }

    // Each picture starts at sorting order 1, the number that the drawing order test builds on.
    static GameObject* AddItem(GameObject& parent, std::string name) {
        GameObject* child = parent.scene()->CreateObject(std::move(name), &parent);
        child->AddComponent<engine::SpriteRenderer>()->sortingOrder = 1;
        return child;
    }

    // Shows the order `times` times and collects the toppings of each draw.
    static std::vector<std::set<std::string>> Draws(MirotScript& order, int times) {
        std::vector<std::set<std::string>> draws;
        for (int i = 0; i < times; ++i) {
            // Hiding first is needed because showing an object that is already active changes
            // nothing and would make no new draw.
            order.gameObject().SetActive(false);
            order.gameObject().SetActive(true);
            std::set<std::string> shown;
            for (GameObject* child : order.children) {
                // Only the base is skipped. A tick left visible would land in `shown` and be
                // caught by the checks below. With Ayam and Cabe shown, `matchIndex` must be 1 + 2
                // = 3.
                if (child->ActiveSelf() && child->Name() != "Mirot") {
                    shown.insert(child->Name());
                }
            }
            EXPECT_EQ(order.matchIndex, 1 + static_cast<int>(shown.size()))
                << "the base and each topping shown";
            EXPECT_TRUE(order.gameObject().Find("Mirot")->ActiveSelf()) << "the base is always asked for";
            EXPECT_FALSE(order.gameObject().Find("CheckList")->ActiveSelf());
            draws.push_back(std::move(shown));
        }
        return draws;
    }
};

// Over 200 draws, no topping may appear that isn't owned, every owned one must appear at least
// once, and at least one draw must leave something out.
TEST_F(OrdersTest, OrdersAskOnlyForOwnedToppingsEachNowAndThen) {
    struct Case {
        std::vector<std::string_view> owned;
    };
    const Case cases[] = {
        {{"Mirot"}},
        {{"Mirot", "Kerupuk", "Cabe"}},
        {{"Mirot", "Kerupuk", "Cakwe", "Emping", "Tongcai", "Ayam", "Kacang", "Cabe", "Kecap"}}};
    for (const Case& c : cases) {
        Own(c.owned);
        StartLevel();
        MirotScript& order = MakeOrder();
        std::map<std::string, int> asked;
        bool someWithout = false;
        for (const std::set<std::string>& draw : Draws(order, 200)) {
            for (const std::string& topping : draw) {
                asked[topping] += 1;
            }
            // `owned` includes the base and a draw doesn't, hence the + 1. With Mirot, Kerupuk and
            // Cabe owned, a draw of Cabe alone gives 2 < 3 and counts; a draw of both gives 3 < 3
            // and doesn't.
            someWithout = someWithout || draw.size() + 1 < c.owned.size();
        }
        // Skips the base, so each case must list Mirot first.
        std::set<std::string> owned(c.owned.begin() + 1, c.owned.end());
        for (const auto& [topping, times] : asked) {
            EXPECT_TRUE(owned.contains(topping)) << topping << " is not owned but was asked for";
        }
        for (const std::string& topping : owned) {
            // `asked[topping]` adds a zero entry for a topping that was never drawn, which then
            // fails the check. This is why the loop over `asked` comes first.
            EXPECT_GT(asked[topping], 0) << topping << " is owned and never asked for";
        }
        if (!owned.empty()) {
            EXPECT_TRUE(someWithout) << "each owned topping is sometimes left out";
        }
        // The order goes and the level ends before the next case, which sets its own ownership and
        // starts a new level.
        world().Destroy(&order.gameObject());
        EndLevel();
    }
}

TEST_F(OrdersTest, WithoutToppingsAnOrderIsTheBaseAloneWorthFive) {
    // Tea is owned but is a drink, so it must not show up in the bowl part.
    Own({"Mirot", "Tea"});
    StartLevel();
    MirotScript& order = MakeOrder();
    for (const std::set<std::string>& draw : Draws(order, 20)) {
        EXPECT_TRUE(draw.empty());
        EXPECT_EQ(order.matchIndex, 1);
    }
    // Such an order is served by a bowl with nothing added, paid at the bowl's own price.
    auto* bowl = world().CreateObject("Bowl")->AddComponent<MirotScript>();
    EXPECT_EQ(bowl->GetMirotPrice(), 5);
}

TEST_F(OrdersTest, OwnershipIsFixedTheFirstTimeTheOrderIsShown) {
    Own({"Mirot"});
    StartLevel();
    MirotScript& order = MakeOrder();
    // This first showing is the one that fixes ownership; the records are changed only after it.
    Draws(order, 1);
    // Changes the running level's own records, not the store's, so the orders could see the
    // purchase if they read ownership again.
    for (Toppings& record : SessionOf(world()).levelItems.Get()->toppings) {
        record.owned = true;
    }
    for (const std::set<std::string>& draw : Draws(order, 50)) {
        EXPECT_TRUE(draw.empty()) << "a purchase during the level does not reach the orders";
    }
}

TEST_F(OrdersTest, AnOrderOfTwoToppingsCountsThreeItemsAndItsBowlIsWorthSeven) {
    Own({"Mirot", "Ayam", "Cabe"});
    StartLevel();
    MirotScript& order = MakeOrder();
    bool seen = false;
    // Two owned toppings allow four draws: neither, Ayam, Cabe or both. Sixty draws are made so
    // that the pair turns up.
    for (const std::set<std::string>& draw : Draws(order, 60)) {
        if (draw == std::set<std::string>{"Ayam", "Cabe"}) {
            seen = true;
            EXPECT_EQ(order.matchIndex, 3);
        }
    }
    EXPECT_TRUE(seen);

    GameObject* bowl = world().CreateObject("Bowl");
    for (std::string_view name : {"Mirot", "Shadow", "ActiveArrow", "Ayam", "Cabe"}) {
        AddItem(*bowl, std::string(name));
    }
    auto* contents = bowl->AddComponent<MirotScript>();
    // An order counts its base, but a counter bowl counts only what was added, so it starts at 0
    // and not 1. The price is 5 plus 1 for each addition: 5 + 2 = 7 below.
    EXPECT_EQ(contents->matchIndex, 0);
    EXPECT_EQ(contents->GetMirotPrice(), 5);
    contents->matchIndex += 2;  // the counter adds Ayam and Cabe
    EXPECT_EQ(contents->GetMirotPrice(), 7);
}

TEST_F(OrdersTest, ACounterBowlComesOutWithItsBaseAndShadowOnly) {
    StartLevel();
    GameObject* bowl = world().CreateObject("Bowl");
    bowl->SetActive(false);
    for (std::string_view name : {"Mirot", "Shadow", "ActiveArrow", "Kerupuk", "Kecap"}) {
        AddItem(*bowl, std::string(name));
    }
    auto* contents = bowl->AddComponent<MirotScript>();
    // The second visit is the real check: the bowl comes back with Kecap still active and
    // `matchIndex` at 1, and showing it must clear both.
    for (int visit = 0; visit < 2; ++visit) {
        bowl->SetActive(true);
        std::vector<std::string> shown;
        for (GameObject* child : contents->children) {
            if (child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"Mirot", "Shadow"}));
        EXPECT_EQ(contents->matchIndex, 0);
        bowl->Find("Kecap")->SetActive(true);  // a topping added, then the bowl goes back to the pool
        contents->matchIndex = 1;
        bowl->SetActive(false);
    }
}

TEST_F(OrdersTest, TheDrawingOrderIsRaisedOnceHoweverOftenThePooledOrderIsShown) {
    StartLevel();
    MirotScript& order = MakeOrder(30);
    // This child has no picture of its own, only one below it. It must be in place before the
    // first draw, when the sorting orders are raised.
    GameObject* group = world().CreateObject("Kacang", &order.gameObject());
    GameObject* inner = AddItem(*group, "Picture");
    Draws(order, 3);
    // 1 + 30 = 31. Raising it on each of the three showings would give 91.
    EXPECT_EQ(order.gameObject().Find("Mirot")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 31);
    EXPECT_EQ(order.gameObject().Find("CheckList")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 31);
    EXPECT_EQ(inner->GetComponent<engine::SpriteRenderer>()->sortingOrder, 31)
        << "a child without a picture of its own has the pictures below it raised";
}

TEST_F(OrdersTest, TheTickShowsOnceThePartIsDeliveredAndGoesWithTheNextDraw) {
    StartLevel();
    MirotScript& order = MakeOrder();
    Draws(order, 1);
    order.EnableChecklist();
    EXPECT_TRUE(order.checklist->ActiveSelf());
    Draws(order, 1);  // checks the tick is hidden again
}

class DrinkOrdersTest : public testkit::LevelPeopleFixture {
  protected:
    // Builds the drink part under its customer, whose `totalOrder` the draw updates. The group is
    // inactive until the pictures and the tick exist. Slot 0 of `drinkObj` is Tea and slot 1 is
    // OrangeJuice, and each picture carries its drink's name as its tag.
    DrinkScript& MakeDrinkPart(CustomerScript& customer) {
        GameObject* group = world().CreateObject("DrinkGroup", &customer.gameObject());
        group->SetActive(false);
        auto* drinks = group->AddComponent<DrinkScript>();
        drinks->orderSet = true;
        for (std::string_view name : {"Tea", "OrangeJuice"}) {
            GameObject* picture = world().CreateObject(std::string(name), group);
            picture->SetTag(std::string(name));
            drinks->drinkObj[name == "Tea" ? 0 : 1] = picture;
        }
        world().CreateObject("CheckList", group);
        return *drinks;
    }
};

TEST_F(DrinkOrdersTest, DrinksComeOnlyFromTheOwnedOnesAboutHalfTheTime) {
    struct Case {
        std::vector<std::string_view> owned;
        std::set<std::string> drinks;  // the drinks orders may ask for
    };
    const Case cases[] = {{{"Mirot"}, {}},
                          {{"Mirot", "Tea"}, {"Tea"}},
                          {{"Mirot", "OrangeJuice"}, {"OrangeJuice"}},
                          {{"Mirot", "Tea", "OrangeJuice"}, {"Tea", "OrangeJuice"}}};
    for (const Case& c : cases) {
        Own(c.owned);
        StartLevel();
        auto& customer = *world().CreateObject("Customer")->AddComponent<CustomerScript>();
        DrinkScript& drinks = MakeDrinkPart(customer);
        std::set<std::string> asked;
        int withDrink = 0;
        constexpr int kDraws = 400;
        for (int i = 0; i < kDraws; ++i) {
            drinks.gameObject().SetActive(false);
            drinks.gameObject().SetActive(true);
            const GameObject* wanted = drinks.WantedDrink();
            // The bowl counts as one part and a drink as a second. The total must be set anew by
            // each draw; adding to it would make it grow over the 400 showings.
            EXPECT_EQ(customer.totalOrder, wanted ? 2 : 1);
            EXPECT_FALSE(drinks.checklist->ActiveSelf());
            if (wanted) {
                asked.insert(wanted->Name());
                withDrink += 1;
                EXPECT_FALSE(drinks.drinkObj[0]->ActiveSelf() && drinks.drinkObj[1]->ActiveSelf());
            }
        }
        EXPECT_EQ(asked, c.drinks);
        if (!c.drinks.empty()) {
            // The bounds are 160 and 240 of 400 draws. For an even chance the mean is 200 and the
            // standard deviation 10, so a chance failure lies four deviations away. With both
            // drinks owned, the half still covers the two together.
            EXPECT_GT(withDrink, kDraws * 2 / 5);
            EXPECT_LT(withDrink, kDraws * 3 / 5);
        }
        drinks.EnableChecklist();
        EXPECT_TRUE(drinks.checklist->ActiveSelf());
        world().Destroy(&customer.gameObject());
        EndLevel();
    }
}

TEST_F(OrdersTest, TheLevelCopiesTheItemRecordsWhenItStarts) {
    Own({"Mirot", "Ayam"});
    // The store is changed before `StartLevel`, because the records are copied at that moment.
    store().GetTopping(Topping::Ayam)->amount = 12;
    store().GetTopping(Topping::Ayam)->refillTime = 8;
    store().maxBowl = 3;
    StartLevel();
    const GameplayStats& stats = *SessionOf(world()).levelItems.Get();
    ASSERT_EQ(stats.toppings.size(), store().toppings.size());
    EXPECT_EQ(stats.maxBowl, 3);
    const Toppings* ayam = stats.Find("Ayam");
    ASSERT_NE(ayam, nullptr);
    EXPECT_TRUE(ayam->owned);
    EXPECT_EQ(ayam->amount, 12);
    EXPECT_FLOAT_EQ(ayam->refillTime, 8);
    EXPECT_FALSE(stats.Find("Kecap")->owned);
    // The store drops to 2 while the level still reads 12, so changes to the store don't reach a
    // running level.
    store().GetTopping(Topping::Ayam)->amount = 2;
    EXPECT_EQ(stats.Find("Ayam")->amount, 12) << "the level keeps its own copy";
}

}  // namespace
}  // namespace sarvoli
