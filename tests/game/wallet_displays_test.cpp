/*
 * Checks the menu parts that show or spend the player's money, gems and lives. The displays read
 * the store in each frame, so a test changes the store, runs a frame and reads the text. Trading a
 * gem works the other way: a call changes the store and raises a notice, which a probe reads one
 * frame later.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shop/free_token.h"
#include "game/shop/lives_display.h"
#include "game/shop/money_display.h"
#include "game/shop/token_display.h"
#include "game/shop/trade_gems_lives.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;
using engine::Text;

class WalletDisplaysTest : public testkit::ProgressFixture {
  protected:
    // A display object with its text one level down, as the menu builds it.
    template <class Display>
    Text* AddDisplay(const std::string& name) {
        // The text is created before the display component, which is given no pointer to it and
        // has to find it among the children. The word "unset" would give away a display that did
        // not write.
        GameObject* object = world().CreateObject(name);
        Text* text = world().CreateObject("Value", object)->AddComponent<Text>("unset");
        object->AddComponent<Display>();
        return text;
    }
};

TEST_F(WalletDisplaysTest, MoneyInThousandsAndGemsWithTwoDigitsFollowTheStore) {
    store().money = 0;
    store().token = 0;
    Text* money = AddDisplay<MoneyDisplay>("Money");
    Text* gems = AddDisplay<TokenDisplay>("Gems");
    harness().Frames(1);
    EXPECT_EQ(money->GetText(), "0 k");
    EXPECT_EQ(gems->GetText(), "00");

    store().money = 250;
    store().token = 120;
    harness().Frames(1);
    EXPECT_EQ(money->GetText(), "250 k");
    EXPECT_EQ(gems->GetText(), "120");

    // Going from three digits back to one shows that two digits are a minimum width: 120 is shown
    // whole, 5 gets a leading zero.
    store().token = 5;
    harness().Frames(1);
    EXPECT_EQ(gems->GetText(), "05");
}

TEST_F(WalletDisplaysTest, UnchangedValuesAreNotRewritten) {
    store().money = 40;
    Text* money = AddDisplay<MoneyDisplay>("Money");
    harness().Frames(1);
    // Overwriting the text from outside makes a needless rewrite visible, since the display would
    // put "40 k" back in one of the next frames.
    money->SetText("scribbled");
    harness().Frames(3);
    EXPECT_EQ(money->GetText(), "scribbled") << "the money did not change, so the text stays as it is";
}

TEST_F(WalletDisplaysTest, LivesShowAsInfinityAndTheSignComesBack) {
    store().lives = 7;
    GameObject* display = world().CreateObject("Lives");
    Text* count = world().CreateObject("Count", display)->AddComponent<Text>();
    GameObject* sign = world().CreateObject("Infinity", display);
    GameObject* add = world().CreateObject("AddLives", display);
    // Starts hidden, so that finding it active later is the work of the display.
    sign->SetActive(false);
    auto* lives = display->AddComponent<LivesDisplay>();
    lives->livesText = count;
    lives->infinitySign = sign;
    lives->addLivesButton = add;
    harness().Frames(1);
    // The number is still written, with two digits, although its object is hidden behind the
    // infinity sign.
    EXPECT_EQ(count->GetText(), "07");
    EXPECT_FALSE(count->gameObject().ActiveSelf());
    EXPECT_FALSE(add->ActiveSelf());
    EXPECT_TRUE(sign->ActiveSelf());

    // Undoes what the display has set. One frame must restore it, so the display applies the state
    // again and again and not just once at its start.
    sign->SetActive(false);
    add->SetActive(true);
    harness().Frames(1);
    EXPECT_TRUE(sign->ActiveSelf());
    EXPECT_FALSE(add->ActiveSelf());
}

TEST_F(WalletDisplaysTest, TradingAGemForALife) {
    testkit::NoticeProbe notices(world());
    auto* trade = world().CreateObject("Trade")->AddComponent<TradeGemsLives>();
    store().lang = kEnglish;
    store().token = 0;
    store().lives = 5;  // full, so the lives refill adds nothing meanwhile
    trade->GetLives();
    harness().Frames(1);
    EXPECT_EQ(notices.Text(), "Not enough gems");
    EXPECT_EQ(store().token, 0);
    EXPECT_EQ(store().lives, 5);

    notices.Dismiss();
    store().token = 1;
    trade->GetLives();
    harness().Frames(1);
    EXPECT_EQ(notices.Text(), "Bowl successfully added");
    EXPECT_EQ(store().token, 0);
    // The count is now above the full 5 and has come through a frame of the lives refill without
    // being cut back.
    EXPECT_EQ(store().lives, 6) << "no upper limit here";

    notices.Dismiss();
    // The second trade spent the only gem, so this one is refused, and the notice follows the
    // language chosen in the meantime.
    store().lang = kIndonesian;
    trade->GetLives();
    harness().Frames(1);
    EXPECT_EQ(notices.Text(), "Tidak cukup gems");
}

TEST_F(WalletDisplaysTest, TradingAGemForALifeStopsAtTheLargestCount) {
    auto* trade = world().CreateObject("Trade")->AddComponent<TradeGemsLives>();
    store().token = 2;
    // One more life would overflow the int. The count stays where it is, while the gem is still
    // spent, from 2 to 1. No frame runs, so only GetLives can have changed the values.
    store().lives = std::numeric_limits<int>::max();
    trade->GetLives();
    EXPECT_EQ(store().lives, std::numeric_limits<int>::max());
    EXPECT_EQ(store().token, 1);
}

TEST_F(WalletDisplaysTest, FreeGemsPanelSpeaksThePlayersLanguage) {
    store().lang = kIndonesian;
    auto* panel = world().CreateObject("FreeGems")->AddComponent<FreeToken>();
    Text* title = world().CreateObject("Title")->AddComponent<Text>();
    Text* message = world().CreateObject("Message")->AddComponent<Text>();
    panel->title = title;
    panel->message = message;
    // Index 0 holds the Indonesian text and index 1 the English one. The pairs are set before the
    // first frame, in which the panel fills both texts.
    panel->titleLang = {"Gems gratis", "Free gems"};
    panel->messageLang = {"Tonton video", "Watch a video"};
    harness().Frames(1);
    EXPECT_EQ(title->GetText(), "Gems gratis");
    EXPECT_EQ(message->GetText(), "Tonton video");
}

}  // namespace
}  // namespace sarvoli
