/*
 * Plays the counter level on a virtual clock, either with scripted finger gestures on its buttons
 * and customers or with the bot that plays by itself, and then checks money, combo, stock and
 * timers. A test opens a level, waits for a customer, reads the order from what that customer
 * shows, builds the bowl, pours the drink and drags both over. The helpers run frames until their
 * gesture has ended, so a test can read the level's state straight after a call. The gesture
 * player belongs to the world it was made from, so a level must be opened before the first tap or
 * drag. Some tests use the text-command driver instead, to reach controls by path and to read the
 * sounds played.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/bot/level_bot.h"
#include "engine/ui/image.h"
#include "game/level/customer_script.h"
#include "game/level/drink_drag.h"
#include "game/level/drink_script.h"
#include "game/level/mirot_script.h"
#include "game/session/session.h"
#include "tests/scenarios/booted_level_fixture.h"
#include "tests/scenarios/game_driver.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// Whole levels played through the program's own fingers: taps on the counter's buttons and drags of bowls
// and drinks onto customers, on the virtual clock.
class LevelPlayTest : public testkit::BootedLevelFixture {
  protected:
    // Serving has begun when this returns: the level first runs through its count to start, during
    // which the state is not yet GAMEPLAY. The gesture player is made after Launch because it
    // needs the new game's world.
    void Open(int level = 1) {
        Launch(level, testkit::TutorialSeen);
        hands = std::make_unique<bot::LevelHands>(game->world());
        ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::GAMEPLAY; }, 6));
    }

    // Plays the queued gesture to its end.
    void Play() {
        // Each step of the gesture gets a frame of its own, so the game sees the press, the moves
        // and the release one after another.
        while (hands->Busy()) {
            hands->Step();
            game->Frames(1);
        }
        // Two more frames let the game act on the release before the caller reads any result.
        game->Frames(2);
    }

    // An object without a point on screen fails here under its own name, before any gesture is
    // queued.
    void Tap(const GameObject& object) {
        const auto point = hands->ScreenPointOf(object);
        ASSERT_TRUE(point.has_value()) << object.Name();
        hands->Tap(*point);
        Play();
    }
    void TapNamed(std::string_view name) {
        const GameObject* object = game->world().Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }
    // Both points are fixed before the press, so the target has to stay where it is while the drag
    // runs.
    void DragOnto(const GameObject& object, const GameObject& target) {
        hands->Drag(*hands->ScreenPointOf(object), *hands->ScreenPointOf(target));
        Play();
    }

    // The first customer standing with an order, waiting up to `seconds`.
    CustomerScript* WaitingCustomer(double seconds = 15) {
        // Stays null when the time runs out, so callers check the result before they use it.
        CustomerScript* found = nullptr;
        game->RunUntil(
            [&] {
                // The search runs anew each time the condition is tested, since customers come and
                // go while the clock runs.
                for (CustomerScript* customer : game->world().FindObjectsOfType<CustomerScript>()) {
                    // A customer with part of the order done is passed over, so ServeOrder can
                    // count on delivering, and being paid for, all of it.
                    if (customer->balloonOrder && customer->balloonOrder->ActiveInHierarchy() &&
                        !customer->delivered && customer->orderDone == 0) {
                        found = customer;
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return found;
    }

    // The toppings are read from the bowl pictured in the order, as a player would read them, and
    // so the bowl built from them tests the picture too.
    static std::vector<std::string> OrderToppings(const CustomerScript& customer) {
        return bot::ShownToppings(*customer.gameObject().Find(CustomerScript::kMirotSetPath));
    }
    static std::string OrderDrink(const CustomerScript& customer) {
        // An empty string means that no drink is wanted: the drink group is missing or hidden, or
        // it names no drink. Otherwise the tag is also the end of the button's name, so "Tea"
        // leads PourDrink to Button_Tea.
        const GameObject* group = customer.gameObject().Find(CustomerScript::kDrinkGroupPath);
        const GameObject* wanted =
            group && group->ActiveInHierarchy() ? group->GetComponent<DrinkScript>()->WantedDrink() : nullptr;
        return wanted ? wanted->Tag() : "";
    }

    // Builds the bowl `toppings` on the counter; it is the active bowl afterwards.
    GameObject* BuildBowl(const std::vector<std::string>& toppings) {
        // The bowl comes first, since the toppings go into the bowl on the counter. For Kerupuk
        // and Cakwe the taps are BowlButton, Button_Kerupuk, Button_Cakwe.
        TapNamed("BowlButton");
        for (const std::string& topping : toppings) {
            TapNamed("Button_" + topping);
        }
        return Counter()->mirotOnScene;
    }

    // Pours `drink` and waits until the cup is full.
    GameObject* PourDrink(const std::string& drink) {
        // Tea and the other drink stand in separate places on the counter, so the name decides
        // which cup is watched. Any name but "Tea" is looked up as orange.
        TapNamed("Button_" + drink);
        GameObject* cup = drink == "Tea" ? Counter()->teaOnScene : Counter()->orangeOnScene;
        EXPECT_NE(cup, nullptr);
        // The cup is there before it is full; the wait ends when its empty flag clears, or after 5
        // s.
        game->RunUntil([cup] { return !cup->GetComponent<DrinkDrag>()->empty; }, 5);
        return cup;
    }

    // Delivers the whole order of `customer` and waits for the money on the counter; returns what the order
    // is worth: the bowl's price (5 plus one per topping) and the drink's price when there is a drink.
    int ServeOrder(CustomerScript& customer) {
        // Both halves of the order are read before anything is handed over, so nothing that the
        // bowl's delivery changes on the customer can alter what is still to be served.
        const std::vector<std::string> toppings = OrderToppings(customer);
        const std::string drink = OrderDrink(customer);
        DragOnto(*BuildBowl(toppings), customer.gameObject());
        // Two toppings make 5 + 2 = 7; a drink then adds this customer's own drinkPrice.
        int worth = 5 + static_cast<int>(toppings.size());
        if (!drink.empty()) {
            DragOnto(*PourDrink(drink), customer.gameObject());
            worth += customer.drinkPrice;
        }
        // The money shows only after the last part of the order, so its appearance proves that
        // both the bowl and the drink were accepted.
        EXPECT_TRUE(game->RunUntil([&customer] { return customer.moneyPrefabs->ActiveInHierarchy(); }, 5))
            << "no money after a complete order";
        return worth;
    }

    // Made by Open for the world it has just launched.
    std::unique_ptr<bot::LevelHands> hands;
};

// Each customer is served and the money collected before the next is looked for, so the five
// collections follow one another without a break in the combo.
TEST_F(LevelPlayTest, AMatchingBowlAndDrinkArePaidAtTheirPricesAndTheFifthCollectionStartsTheCombo) {
    Open();
    bool sawDrink = false;
    for (int served = 1; served <= 5; ++served) {
        CustomerScript* customer = WaitingCustomer();
        ASSERT_NE(customer, nullptr) << "customer " << served;
        sawDrink = sawDrink || !OrderDrink(*customer).empty();
        const int worth = ServeOrder(*customer);
        // Read after the delivery and just before the tap, so the difference is what this one
        // collection paid.
        const int before = Level()->money;
        Tap(*customer->moneyPrefabs);
        const int paid = Level()->money - before;
        if (served < 5) {
            EXPECT_EQ(paid, worth) << "collection " << served;
            EXPECT_FALSE(Level()->comboActive);
        } else {
            EXPECT_TRUE(Level()->comboActive) << "five collections in a row start the combo";
            // A worth of 7 gives 10.5 and pays 10: the cast drops the fraction and does not round.
            EXPECT_EQ(paid, static_cast<int>(1.5f * static_cast<float>(worth)))
                << "paid at 1.5, cut to whole";
        }
        EXPECT_EQ(Level()->customerServed, served);
    }
    // Without a drink among the five orders the prices above would cover bowls alone, so such a
    // run fails instead of passing with less tested.
    EXPECT_TRUE(sawDrink) << "pick a seed whose first customers order a drink";
}

// One order is served and collected first, because a combo count that was still 0 could not show
// that the throw-away resets it.
TEST_F(LevelPlayTest, AThrowAwayCostsFivePlusToppingsAndStartsTheComboCountAgain) {
    Open();
    CustomerScript* customer = WaitingCustomer();
    ASSERT_NE(customer, nullptr);
    ServeOrder(*customer);
    Tap(*customer->moneyPrefabs);
    ASSERT_EQ(Level()->comboCount, 1);
    const int before = Level()->money;

    // Two toppings, so the loss is 5 + 2 = 7.
    GameObject* bowl = BuildBowl({"Kerupuk", "Cakwe"});
    DragOnto(*bowl, *game->world().FindWithTag("Trash"));
    EXPECT_EQ(Level()->money, before - 7);
    EXPECT_EQ(Level()->comboCount, 0);
    EXPECT_FALSE(bowl->ActiveSelf()) << "the bowl went back to its pool";
    EXPECT_EQ(Counter()->currentMirot, 0);
}

// The steps add up from the moment the money appears: 5.5 s is before the thief, 7.5 s has the
// thief on the way with the money still there, and 8.5 s is past the theft.
TEST_F(LevelPlayTest, MoneyLeftEightSecondsIsTakenByTheThief) {
    Open();
    CustomerScript* customer = WaitingCustomer();
    ASSERT_NE(customer, nullptr);
    ServeOrder(*customer);
    const int before = Level()->money;
    game->Seconds(5.5);
    // The customer may have no thief object at all or one that is hidden; either counts as no
    // thief.
    EXPECT_FALSE(customer->maling && customer->maling->ActiveInHierarchy()) << "no thief in the first 6 s";
    game->Seconds(2);
    EXPECT_TRUE(customer->moneyPrefabs->ActiveInHierarchy()) << "still there before 8 s";
    EXPECT_TRUE(customer->maling && customer->maling->ActiveInHierarchy()) << "the thief comes for it";
    game->Seconds(1);
    EXPECT_FALSE(customer->moneyPrefabs->ActiveInHierarchy()) << "taken at 8 s";
    EXPECT_EQ(Level()->money, before) << "stolen money pays nothing";
    // A customer counts as served when the money is collected, not when the order is delivered.
    EXPECT_EQ(Level()->customerServed, 0);
}

TEST_F(LevelPlayTest, ACustomerWhosePatienceRunsOutIsLostOnce) {
    Open();
    CustomerScript* customer = WaitingCustomer();
    ASSERT_NE(customer, nullptr);
    // The patience left at this moment sets how long to wait, with 2 s to spare, so the test holds
    // for whatever patience the level gives.
    const float patience = customer->timer;
    const int lostBefore = Level()->customerLose;
    ASSERT_TRUE(game->RunUntil([customer] { return customer->timer < 0; }, patience + 2));
    game->Frames(1);
    const int lostAfter = Level()->customerLose;
    // At least one more, not exactly one, because another customer may run out of patience during
    // the same wait.
    EXPECT_GE(lostAfter, lostBefore + 1);
    game->Seconds(1);
    // The other place may lose its own customer meanwhile, but this one counts only once.
    int othersLost = 0;
    for (CustomerScript* other : game->world().FindObjectsOfType<CustomerScript>()) {
        othersLost += other != customer && other->timer < 0 ? 1 : 0;
    }
    // With one other customer out of patience the limit is lostBefore + 2; if this customer were
    // counted again during the extra second, the total would go above it.
    EXPECT_LE(Level()->customerLose, lostBefore + 1 + othersLost);
}

TEST_F(LevelPlayTest, PauseFreezesTheTimerPatienceRefillsAndCombo) {
    Open();
    CustomerScript* customer = WaitingCustomer();
    ASSERT_NE(customer, nullptr);
    // The last portion of Kerupuk goes, so its refill runs.
    Counter()->toppingsAmount["Kerupuk"] = 1;
    TapNamed("BowlButton");
    TapNamed("Button_Kerupuk");
    ASSERT_EQ(Counter()->Stock("Kerupuk"), 0);
    // Gives the refill bar time to rise above 0; a bar that stood at 0 would look frozen whether
    // or not the pause worked.
    game->Seconds(1);
    const auto* refill =
        game->world().Find("Button_Kerupuk")->Find("RefillBar")->GetComponent<engine::Image>();
    ASSERT_GT(refill->FillAmount(), 0) << "the refill runs";

    TapNamed("PauseButton");
    ASSERT_TRUE(Level()->isPaused);
    EXPECT_EQ(game->world().time().timeScale, 0);
    // The values to compare are taken after the pause has begun, so the frames that the tap itself
    // ran do not count against them.
    const float refillFill = refill->FillAmount();
    const std::string timerText = Level()->TimerText();
    const float patience = customer->timer;
    // The harness goes on running frames for 20 s while timeScale is 0, so anything that ignored
    // the scale would move on here.
    game->Seconds(20);
    EXPECT_EQ(Level()->TimerText(), timerText);
    EXPECT_FLOAT_EQ(customer->timer, patience);
    EXPECT_FLOAT_EQ(refill->FillAmount(), refillFill);
    EXPECT_EQ(Counter()->Stock("Kerupuk"), 0);

    // The same call that pauses also resumes: made while the level is paused, it clears isPaused
    // and sets timeScale back to 1.
    Level()->PauseLevel();
    game->Seconds(2);
    EXPECT_FALSE(Level()->isPaused);
    EXPECT_EQ(game->world().time().timeScale, 1);
    EXPECT_LT(customer->timer, patience) << "patience runs again";
}

// A locked button is not a dead one: the tap that finds the stock refilling shakes the button's picture
// and plays the counter's "not now", where before it did nothing at all.
TEST_F(LevelPlayTest, ATapOnAnItemWhoseStockRefillsShakesItsButtonAndSaysNo) {
    Open();
    testkit::GameDriver driver(*game);
    // With a single portion left, one tap brings the stock to 0 and starts the refill.
    Counter()->toppingsAmount["Kerupuk"] = 1;
    TapNamed("BowlButton");
    TapNamed("Button_Kerupuk");
    ASSERT_EQ(Counter()->Stock("Kerupuk"), 0);
    driver.Run("state");  // takes the effects played so far
    const GameObject* picture = game->world().Find("Button_Kerupuk")->Find("Picture");
    ASSERT_EQ(picture->transform().LocalRotation(), 0);

    // The gesture is stepped by hand here, because Tap would run it to its end and the shake would
    // go by without being measured.
    hands->Tap(*hands->ScreenPointOf(*game->world().Find("Button_Kerupuk")));
    float turned = 0;
    for (int frame = 0; frame < 15; ++frame) {
        hands->Step();
        game->Frames(1);
        // The largest turn to either side is kept over 15 frames, since a single reading could
        // fall on the moment when the picture passes upright.
        turned = std::max(turned, std::abs(picture->transform().LocalRotation()));
    }
    EXPECT_GT(turned, 3) << "the picture shakes";
    // The earlier "state" emptied the list of effects, so what is found now was played by the
    // refused tap.
    const nlohmann::json effects = driver.Run("state")["audio"]["effects"];
    EXPECT_NE(std::find(effects.begin(), effects.end(), "refused knock"), effects.end()) << effects.dump();
    game->Seconds(1);
    EXPECT_EQ(picture->transform().LocalRotation(), 0) << "and comes to rest";
    EXPECT_EQ(Counter()->Stock("Kerupuk"), 0) << "the refused tap takes nothing";
}

// The pause screen is a place to stop and think: go on, play the level again, leave for the menu, or set
// the two volumes without leaving the level.
TEST_F(LevelPlayTest, ThePauseScreenOffersResumeRestartMenuAndBothVolumes) {
    Open();
    testkit::GameDriver driver(*game);
    const auto run = [&driver](const std::string& command) { return driver.Run(command); };
    run("tap //PauseButton");
    run("frames 2");
    ASSERT_TRUE(Level()->isPaused);
    for (const char* control :
         {"ResumeButton", "RestartButton", "MenuButton", "Effects/Slider", "Music/Slider"}) {
        EXPECT_EQ(run(std::string("get //PauseScreen/") + control)["active"], true) << control;
    }
    const nlohmann::json slider = run("get //PauseScreen/Music/Slider")["rect"];
    const double y = slider[1].get<double>() + slider[3].get<double>() / 2;
    // Two pixels inside the right edge, so the press lands on the slider at its loud end. The drag
    // then ends 100 px beyond the left edge, so the lowest volume can only come from the move.
    const double right = slider[0].get<double>() + slider[2].get<double>() - 2;
    run(fmt::format("down 0 {} {}", right, y));
    run("frames 1");
    run(fmt::format("move 0 {} {}", slider[0].get<double>() - 100, y));
    run("frames 2");
    run("up 0");
    run("frames 2");
    EXPECT_EQ(run("state")["audio"]["mixer"]["musicVolume"], -80) << "the music slider sets the music volume";

    // The wait that follows looks for START because the old level was already in GAMEPLAY, so only
    // a newly opened one can match. It also tests Level() for null, as there may be no level while
    // the scene changes.
    run("tap //PauseScreen/RestartButton");
    // The level opens anew with its count to start, then serving begins.
    ASSERT_TRUE(game->RunUntil([this] { return Level() && Level()->gameState == GameState::START; }, 5));
    ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::GAMEPLAY; }, 10));
    EXPECT_FALSE(Level()->isPaused);
    // The pause had set the scale to 0, and a restart has to undo that, or the new level would
    // stand still.
    EXPECT_EQ(game->world().time().timeScale, 1) << "the level played again runs";

    run("tap //PauseButton");
    run("frames 2");
    ASSERT_TRUE(Level()->isPaused);
    run("tap //PauseScreen/MenuButton");
    run("wait //Level01 10");
    EXPECT_EQ(run("state")["scene"], "MenuScreen");
    // Leaving through the pause screen must restore the scale as well, or the menu would inherit a
    // stopped clock.
    EXPECT_EQ(game->world().time().timeScale, 1);
}

TEST_F(LevelPlayTest, TheLengthOfTheLevelShowsOnTheTimer) {
    struct Case {
        int level;
        const char* timer;
    };
    // Read two frames after the launch, the text still has to show the full length, before a
    // second has been counted off. Level 11 lasts 12 s longer than level 1.
    for (const Case& c : {Case{1, "2:00"}, Case{11, "2:12"}}) {
        Launch(c.level, testkit::TutorialSeen);
        game->Frames(2);
        EXPECT_EQ(Level()->TimerText(), c.timer) << "level " << c.level;
    }
}

// Launched without TutorialSeen, so the bot has to get through the tutorial pages before it can
// serve anyone.
TEST_F(LevelPlayTest, TheBotPlaysTheFirstLevelToThreeStarsAGemAndTheNextLevel) {
    Launch(1);
    // Read before play, so the gem is checked as a gain of one whatever the starting wallet holds.
    const int gems = SessionOf(game->world()).ChangeProgress()->token;
    bot::LevelBot player(game->world());
    // At most 4500 frames, which is 150 s at 30 frames a second and so longer than the level's
    // 2:00. A bot that gets stuck ends the loop and fails the check on END below.
    for (int frame = 0; frame < 30 * 150 && Level()->gameState != GameState::END; ++frame) {
        player.Step();
        game->Frames(1);
    }
    ASSERT_EQ(Level()->gameState, GameState::END) << State().dump();
    // Gives the result screen time to enter the stars, the gem and the newly opened level before
    // they are read.
    game->Seconds(10);
    const nlohmann::json state = State();
    EXPECT_GT(Level()->customerServed, 10) << state.dump();
    EXPECT_EQ(Level()->starCollected, 3) << state.dump();
    EXPECT_EQ(state["stars"]["Level01"], 3);
    // levelFinished names the highest open level, so finishing level 1 makes it 2.
    EXPECT_EQ(state["wallet"]["levelFinished"], 2);
    EXPECT_EQ(SessionOf(game->world()).ChangeProgress()->token, gems + 1)
        << "the first three-star result gives a gem";
}

}  // namespace
}  // namespace sarvoli
