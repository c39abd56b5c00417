/*
 * Tests the bonus panel at three levels: the whole menu beside its services, the count-down
 * display alone, and BonusAds alone. In the full setup a button press goes through BonusAds to the
 * ads manager and a fake network; the reward comes back a frame later, pays a ticket or opens a
 * game, and moves the store's nextAdTime. The display and the buttons follow the store on later
 * frames, so tests change the store or the clock, run frames, and then look at texts, panels and
 * buttons.
 */
#include "game/scenes/bonus_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/world.h"
#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ads/ads_manager.h"
#include "game/ads/bonus_ads.h"
#include "game/ads/bonus_display.h"
#include "game/assets/game_assets.h"
#include "game/core/language.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/scenes/bowl_clean_entry.h"
#include "game/session/session.h"
#include "game/shop/bonus_menu.h"
#include "platform/ads/test_ad_network.h"
#include "platform/android/android_platform.h"
#include "tests/game/notice_probe.h"

namespace sarvoli {
namespace {

using engine::TimeSpan;
using platform::AdKind;

// Path from the BonusMenu object down to the card; Card puts the menu's name in front and the
// control's name behind.
constexpr std::string_view kCard = "BonusPanel/Panel/";

// The menu's bonus panel as the menu builds it, from the shipped texts, beside the run's services: a scene
// changer, the progress store, the ads manager over two test networks (Yodo1 first, a 15-minute wait) and
// a notice manager whose message the test reads.
class BonusPanelTest : public ::testing::Test {
  protected:
    BonusPanelTest() {
        engine::HarnessConfig config;
        config.buildList = {{"Services", [this](engine::Scene& scene) { BuildServices(scene); }},
                            {"MenuScreen",
                             [this](engine::Scene& scene) {
                                 engine::GameObject* canvas = engine::ui_builder::MakeCanvas(scene, "Canvas");
                                 BuildBonusMenu(scene, *canvas, assets.screens);
                                 BuildBowlCleanEntry(scene, assets.bowl);
                             }},
                            {"BowlCleaning", [](engine::Scene&) {}},
                            {"BonusStage", [](engine::Scene&) {}}};
        // Building the harness loads the Services scene and so fills levels and ads, which the
        // lines below depend on.
        harness.emplace(config);
        notices.emplace(world());
        // The configuration starts the networks, which then report that they have finished. Only
        // Yodo1 gets a video in this fixture, so Appodeal never takes over a request.
        store().OnConfigLoaded(RemoteConfig{{AdsProvider::Yodo1, AdsProvider::Appodeal}, 15});
        yodo1->FinishInitialize();
        appodeal->FinishInitialize();
        yodo1->LoadNow(AdKind::Rewarded);
        OpenMenu();
    }

    void BuildServices(engine::Scene& scene) {
        engine::GameObject* services = scene.CreateObject("Services");
        services->AddComponent<Language>(assets.texts);
        levels = services->AddComponent<LevelManager>();
        auto* progress =
            services->AddComponent<ProgressManager>(assets.catalogue, ProgressManager::Wiring{levels});
        // The manager gets the same fakes the test holds, so a test can play the network's part
        // after a button press.
        ads = services->AddComponent<AdsManager>(AdsManager::Wiring{yodo1, appodeal});
        progress->SetAdsInitializer(
            [this](const std::vector<AdsProvider>& order) { ads->InitializeAds(order); });
    }

    void OpenMenu() {
        levels->ChangeLevel("MenuScreen");
        // The change of scene is not immediate, so frames run until the level manager reports the
        // menu. A failed assertion leaves only OpenMenu; the calling code carries on.
        ASSERT_TRUE(harness->RunUntil([this] { return levels->CurrentLoadedScene() == "MenuScreen"; }, 2));
        // The menu's components start in this frame, before the panel is opened; the frame after
        // the opening lets the panel take up the store's values.
        harness->Frames(1);
        BonusMenu::OpenBonusPanel(SessionOf(world()));
        harness->Frames(1);
    }

    engine::World& world() { return harness->world(); }
    ProgressManager& store() { return *SessionOf(world()).ChangeProgress(); }
    // Splits the path at the first slash: "Canvas/BonusButton/BonusIndicator" looks for the root
    // Canvas in the menu scene and for the rest below it. A path without a slash gives the root
    // itself. Null comes back when the scene is not loaded or the root is missing, which
    // AMenuLeftBeforeTheRewardIsNotTouchedByIt uses to see that the menu is gone.
    engine::GameObject* Find(std::string_view path) {
        engine::Scene* scene = world().GetSceneByName("MenuScreen");
        if (scene == nullptr) {
            return nullptr;
        }
        const auto slash = path.find('/');
        engine::GameObject* root = scene->FindRoot(path.substr(0, slash));
        return root == nullptr || slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    engine::GameObject* Card(std::string_view name) {
        return Find("BonusMenu/" + std::string(kCard) + std::string(name));
    }
    // The name has to exist on the card and carry a button, since the result is used without a
    // null check.
    engine::Button& ButtonOf(std::string_view name) { return *Card(name)->GetComponent<engine::Button>(); }
    bool Usable(std::string_view name) { return ButtonOf(name).Interactable(); }
    std::string TextOf(std::string_view path) { return Card(path)->GetComponent<engine::Text>()->GetText(); }
    BonusAds& Bonus() { return *Find("BonusMenu")->GetComponent<BonusAds>(); }

    // The player watches the video of `button` to its end (saying yes first where the button asks); its
    // reward is passed on a frame later.
    void WatchVideo(std::string_view button) {
        ButtonOf(button).Press();
        // A button that asks has not requested its video yet, so the yes has to come before the
        // reward is delivered.
        if (notices->Asking()) {
            notices->Answer(true);
        }
        yodo1->DeliverReward();
        harness->Frames(1);
    }

    // The scene builders read the assets through this fixture whenever a scene is built, so they
    // are declared ahead of the harness and outlive it.
    GameAssets assets = LoadGameAssets(SARVOLI_ASSET_DIR).value.value();
    std::shared_ptr<platform::TestAdNetwork> yodo1 = std::make_shared<platform::TestAdNetwork>("Yodo1");
    std::shared_ptr<platform::TestAdNetwork> appodeal = std::make_shared<platform::TestAdNetwork>("Appodeal");
    // Filled in the constructor body, because the build list has to be put together first.
    std::optional<engine::Harness> harness;
    // Declared after the harness because it works on the harness's world and has to be destroyed
    // first.
    std::optional<testkit::NoticeProbe> notices;
    // Set in BuildServices while the harness is being built, and owned by the Services object from
    // then on.
    LevelManager* levels = nullptr;
    AdsManager* ads = nullptr;
};

// These three buttons share one wait: a video watched through one of them switches all of them
// off.
constexpr std::string_view kVideoButtons[] = {"WatchAdButton", "LivesAdButton", "BonusStageAdButton"};

TEST_F(BonusPanelTest, ATokenVideoPaysATokenAndEveryVideoWaitsFifteenMinutes) {
    for (std::string_view button : kVideoButtons) {
        EXPECT_TRUE(Usable(button)) << button;
    }
    EXPECT_EQ(TextOf("BonusTokens/BonusText"), "00");
    EXPECT_FALSE(Card("AdWaitPanel")->ActiveSelf());

    WatchVideo("WatchAdButton");
    EXPECT_EQ(store().BonusToken, 1);
    EXPECT_EQ(notices->Text(), Localized(SessionOf(world()), assets.screens.Get("bonus.adsBonus")));
    EXPECT_FALSE(Usable("WatchAdButton"));
    EXPECT_EQ(store().nextAdTime, world().clock().Now() + TimeSpan::FromMinutes(15));

    // The display follows one frame after the reward. That frame has already taken a little off
    // the 15 minutes and only whole seconds are shown, so the text begins at 14m : 59s.
    harness->Frames(1);
    EXPECT_EQ(TextOf("BonusTokens/BonusText"), "01");
    EXPECT_TRUE(Find("Canvas/BonusButton/BonusIndicator")->ActiveSelf());
    EXPECT_TRUE(Card("AdWaitPanel")->ActiveSelf());
    EXPECT_EQ(TextOf("AdWaitPanel/AdWaitText"), "14m : 59s");
    for (std::string_view button : kVideoButtons) {
        EXPECT_FALSE(Usable(button)) << button;
    }
    EXPECT_LT(Card("LivesAdButton/Label")->GetComponent<engine::Text>()->color.a, 1.0f)
        << "an unusable video button is greyed";
    EXPECT_LT(Card("WatchAdButton/Label")->GetComponent<engine::Text>()->color.a, 1.0f)
        << "also the one whose video was just watched";
    harness->Seconds(2);
    EXPECT_EQ(TextOf("AdWaitPanel/AdWaitText"), "14m : 57s");

    // Moves the clock past the end of the wait without running 15 minutes of frames; the two
    // frames after it let the display and the buttons follow.
    harness->clock().Advance(TimeSpan::FromMinutes(15));
    harness->Frames(2);
    for (std::string_view button : kVideoButtons) {
        EXPECT_TRUE(Usable(button)) << button;
    }
    EXPECT_FALSE(Card("AdWaitPanel")->ActiveSelf());
    EXPECT_EQ(Card("WatchAdButton/Label")->GetComponent<engine::Text>()->color.a, 1.0f);
}

TEST_F(BonusPanelTest, TheLivesAndBonusStageVideosOpenTheirGamesWithoutSpendingATicket) {
    struct Case {
        std::string_view button;
        std::string_view scene;
    };
    for (const Case& c : {Case{"LivesAdButton", "BowlCleaning"}, Case{"BonusStageAdButton", "BonusStage"}}) {
        SCOPED_TRACE(c.button);
        // Starting with 2 tickets makes both a spent and an added one visible in the check below.
        store().BonusToken = 2;
        // The video loaded by the constructor is used up in the first round, so the second needs a
        // new one.
        yodo1->LoadNow(AdKind::Rewarded);
        WatchVideo(c.button);
        EXPECT_TRUE(harness->RunUntil([&] { return levels->CurrentLoadedScene() == c.scene; }, 2));
        EXPECT_EQ(store().BonusToken, 2);
        // The change of scene has used up some of the 15 minutes, so the check allows for that
        // instead of asking for an exact time.
        EXPECT_GT(store().nextAdTime, world().clock().Now() + TimeSpan::FromMinutes(14.9));
        yodo1->Close();
        store().nextAdTime = {};  // the wait is over when the player is back on the menu
        OpenMenu();
    }
}

TEST_F(BonusPanelTest, TheLivesButtonAsksFirstAndNoOnlyClosesTheQuestion) {
    store().lang = kEnglish;
    ButtonOf("LivesAdButton").Press();
    ASSERT_TRUE(notices->Asking());
    EXPECT_EQ(notices->Question(), assets.bowl.message[kEnglish]);
    EXPECT_EQ(yodo1->Shows(AdKind::Rewarded), 0) << "no video before the answer";

    // A no must leave everything as it was: no video, no change of scene, and a button that can be
    // pressed again straight away.
    notices->Answer(false);
    harness->Frames(2);
    EXPECT_FALSE(notices->Asking());
    EXPECT_EQ(yodo1->Shows(AdKind::Rewarded), 0);
    EXPECT_EQ(levels->CurrentLoadedScene(), "MenuScreen");

    ButtonOf("LivesAdButton").Press();
    notices->Answer(true);
    EXPECT_FALSE(notices->Asking());
    EXPECT_EQ(yodo1->Shows(AdKind::Rewarded), 1);
    // bonusType already tells which kind of video was asked for while it is showing, before any
    // reward.
    EXPECT_EQ(Bonus().bonusType, BonusAds::kBowlCleaningVideo);
}

TEST_F(BonusPanelTest, AFailedVideoSaysSoInThePlayersLanguageAndPaysNothing) {
    struct Case {
        int lang;
        std::string_view message;
    };
    // The store's lang picks the text, 0 for Indonesian and 1 for English.
    for (const Case& c : {Case{0, "Error membuka iklan"}, Case{1, "Failed to load ads"}}) {
        SCOPED_TRACE(c.message);
        store().lang = c.lang;
        yodo1->LoadNow(AdKind::Rewarded);
        // Read again in each round, so the check below covers only what this failed video did.
        const engine::DateTime before = store().nextAdTime;
        engine::LogCapture log;
        ButtonOf("WatchAdButton").Press();
        yodo1->FailShow("Video unavailable");
        harness->Frames(2);
        EXPECT_EQ(notices->Text(), c.message);
        EXPECT_TRUE(log.Contains("Error Showing Rewarded Ads: Video unavailable"));
        EXPECT_EQ(store().BonusToken, 0);
        EXPECT_EQ(store().nextAdTime, before) << "the wait does not restart";
        EXPECT_TRUE(Usable("WatchAdButton"));
        // Closes the notice before the other language is tried.
        notices->Dismiss();
    }
}

TEST_F(BonusPanelTest, WithoutAReadyVideoTheTapIsDroppedSilently) {
    yodo1->Show(AdKind::Rewarded);  // uses the loaded video up
    yodo1->Close();
    // No network has a video left at this point. The press then gives no notice and no ticket, and
    // the button stays usable.
    ButtonOf("WatchAdButton").Press();
    harness->Frames(2);
    EXPECT_FALSE(notices->Showing());
    EXPECT_EQ(store().BonusToken, 0);
    EXPECT_TRUE(Usable("WatchAdButton"));
}

TEST_F(BonusPanelTest, TheRateButtonPaysOneTicketOnceAndThenSaysThankYou) {
    ButtonOf("RateButton").Press();
    // The platform module keeps the addresses it was asked to open, so the call can be checked
    // without a store app.
    EXPECT_EQ(world().Module<platform::AndroidPlatform>().OpenedAddresses(),
              std::vector<std::string>{"market://details?id=com.sarvoli.game"});
    EXPECT_TRUE(store().rated);
    EXPECT_EQ(store().BonusToken, 1);
    // The store changes within the press itself, while the button takes up the new state in the
    // next frame.
    harness->Frames(1);
    EXPECT_FALSE(Usable("RateButton"));

    Bonus().RateMe();  // a second way in than the greyed button
    // The button's state does not protect the ticket count when RateMe is called directly; the
    // method itself has to refuse a second payment.
    EXPECT_EQ(store().BonusToken, 1);
    EXPECT_EQ(notices->Text(), Localized(SessionOf(world()), SessionOf(world()).texts.Get()->ratedText));
}

TEST_F(BonusPanelTest, AMenuLeftBeforeTheRewardIsNotTouchedByIt) {
    ButtonOf("WatchAdButton").Press();
    levels->ChangeLevel("BonusStage");
    // The menu has to be gone before the reward is delivered, or it could still take the ticket.
    ASSERT_TRUE(harness->RunUntil([this] { return Find("BonusMenu") == nullptr; }, 2));
    yodo1->DeliverReward();
    harness->Frames(2);
    EXPECT_EQ(store().BonusToken, 0) << "the ticket was the menu's to give";
    EXPECT_FALSE(notices->Showing());
    // The wait is kept in the store, which outlasts the menu, so it restarts even though nobody is
    // left to take the reward.
    EXPECT_GT(store().nextAdTime, world().clock().Now()) << "the video itself was watched";
}

TEST_F(BonusPanelTest, TheTicketCountHasAtLeastTwoDigitsAndTheMarkerFollowsIt) {
    engine::GameObject* indicator = Find("Canvas/BonusButton/BonusIndicator");
    struct Case {
        int tokens;
        std::string_view shown;
        bool marker;
    };
    for (const Case& c :
         {Case{12, "12", true}, Case{0, "00", false}, Case{120, "120", true}, Case{3, "03", true}}) {
        // The counts go from above zero to zero and back, so the marker is seen switching both
        // ways. A 3 is padded to 03, while 120 keeps its three digits.
        store().BonusToken = c.tokens;
        harness->Frames(1);
        EXPECT_EQ(TextOf("BonusTokens/BonusText"), c.shown);
        EXPECT_EQ(indicator->ActiveSelf(), c.marker) << c.tokens;
    }
}

// A display on its own, to see the count-downs from their first frame.
class BonusDisplayTest : public ::testing::Test {
  protected:
    // Builds the objects around the display but not the display itself, so a test can set times
    // and tickets before Show adds it.
    BonusDisplayTest() {
        engine::GameObject* services = world().CreateObject("Services");
        store_ = services->AddComponent<ProgressManager>(LoadGameAssets(SARVOLI_ASSET_DIR).value->catalogue);
        engine::GameObject* root = world().CreateObject("Display");
        auto text = [&](const char* name, engine::GameObject* parent) {
            return world().CreateObject(name, parent)->AddComponent<engine::Text>();
        };
        adWaitPanel = world().CreateObject("AdWaitPanel", root);
        fbWaitPanel = world().CreateObject("FbWaitPanel", root);
        wiring = {.bonusText = text("BonusText", root),
                  .indicator = world().CreateObject("Indicator", root),
                  .adWaitPanel = adWaitPanel,
                  .adWaitText = text("AdWaitText", adWaitPanel),
                  .fbWaitPanel = fbWaitPanel,
                  .fbWaitText = text("FbWaitText", fbWaitPanel)};
        // The marker and both panels begin hidden, so one that is visible later was switched on by
        // the display.
        wiring.indicator->SetActive(false);
        adWaitPanel->SetActive(false);
        fbWaitPanel->SetActive(false);
        displayObject = root;
    }

    // Adds the display and runs the one frame in which it starts and writes its first texts. Store
    // values changed afterwards need another frame to show.
    BonusDisplay& Show() {
        auto* display = displayObject->AddComponent<BonusDisplay>(wiring);
        harness.Frames(1);
        return *display;
    }

    engine::World& world() { return harness.world(); }
    engine::DateTime Now() { return world().clock().Now(); }

    engine::Harness harness;
    ProgressManager* store_ = nullptr;
    engine::GameObject* displayObject = nullptr;
    engine::GameObject* adWaitPanel = nullptr;
    engine::GameObject* fbWaitPanel = nullptr;
    BonusDisplay::Wiring wiring;
};

TEST_F(BonusDisplayTest, SeventyFiveMinutesLeftShowAsOneHourFifteen) {
    // Half a second more than the frame about to run takes.
    store_->nextAdTime = Now() + TimeSpan::FromMinutes(75) + TimeSpan::FromSeconds(0.5);
    // After this frame slightly more than 75 minutes are left. 75 is 60 + 15, so the text takes
    // the form with hours, which leaves the seconds out.
    Show();
    EXPECT_TRUE(adWaitPanel->ActiveSelf());
    EXPECT_EQ(wiring.adWaitText->GetText(), "1h 15m");
    EXPECT_FALSE(fbWaitPanel->ActiveSelf());
}

TEST_F(BonusDisplayTest, TheShareCountDownRunsOnItsOwnAndBothPanelsHideWhenDone) {
    store_->nextAdTime = Now() + TimeSpan::FromSeconds(2);
    store_->nextFBShareTime = Now() + TimeSpan::FromMinutes(3);
    BonusDisplay& display = Show();
    EXPECT_TRUE(display.adWaiting);
    EXPECT_TRUE(display.fbWaiting);
    EXPECT_EQ(wiring.fbWaitText->GetText(), "02m : 59s");
    // Three seconds outlast the ad wait of two, while the share wait still has almost three
    // minutes to go, so only one panel may hide.
    harness.Seconds(3);
    EXPECT_FALSE(adWaitPanel->ActiveSelf());
    EXPECT_FALSE(display.adWaiting);
    EXPECT_TRUE(fbWaitPanel->ActiveSelf());

    // The same display has to notice the new time by itself after its first count-down has ended.
    store_->nextAdTime = Now() + TimeSpan::FromMinutes(10);
    harness.Frames(1);
    EXPECT_TRUE(adWaitPanel->ActiveSelf()) << "a new wait starts a new count-down";
    EXPECT_EQ(wiring.adWaitText->GetText(), "09m : 59s");
}

TEST_F(BonusDisplayTest, TheMarkerShowsFromTheFirstFrameWhenThePlayerHoldsTickets) {
    store_->BonusToken = 3;
    // The tickets were there before the display, so there is no change of the count to react to;
    // the first frame has to read the value itself.
    Show();
    EXPECT_EQ(wiring.bonusText->GetText(), "03");
    EXPECT_TRUE(wiring.indicator->ActiveSelf());
}

// BonusAds on its own, with controls the panel does not have.
class BonusAdsAloneTest : public ::testing::Test {
  protected:
    // A test wires only the controls it needs. The rest of the wiring stays at its defaults, and
    // BonusAds has to work without them.
    BonusAds& Make(BonusAds::Wiring wiring) {
        auto* bonus = world().CreateObject("BonusAds")->AddComponent<BonusAds>(std::move(wiring));
        harness.Frames(1);
        return *bonus;
    }
    engine::Button* MakeButton(const char* name) {
        return world().CreateObject(name)->AddComponent<engine::Button>();
    }
    engine::World& world() { return harness.world(); }

    engine::Harness harness;
    // The initializer calls world() and so needs the harness; these two members must stay in this
    // order.
    ProgressManager* store =
        world()
            .CreateObject("Services")
            ->AddComponent<ProgressManager>(LoadGameAssets(SARVOLI_ASSET_DIR).value->catalogue);
};

TEST_F(BonusAdsAloneTest, TheStorePageIsOpenedOncePerPlayer) {
    BonusAds& bonus = Make({});
    bonus.RateMe();
    // There is no rate button here to grey out, so the limit of one address and one ticket has to
    // come from RateMe.
    bonus.RateMe();
    EXPECT_EQ(world().Module<platform::AndroidPlatform>().OpenedAddresses(),
              std::vector<std::string>{"market://details?id=com.sarvoli.game"});
    EXPECT_EQ(store->BonusToken, 1);
}

TEST_F(BonusAdsAloneTest, TheShareButtonFollowsItsOwnWaitAndNotTheVideos) {
    BonusAds::Wiring wiring;
    wiring.fbShareButton = MakeButton("ShareButton");
    wiring.watchAdButton = MakeButton("WatchAdButton");
    store->nextFBShareTime = world().clock().Now() + TimeSpan::FromMinutes(5);
    // The wiring is passed as a copy, so the test keeps its own pointers to the buttons.
    Make(wiring);
    EXPECT_FALSE(wiring.fbShareButton->Interactable());
    EXPECT_TRUE(wiring.watchAdButton->Interactable());

    // An empty time counts as past, so the share wait ends just as the video wait begins and the
    // two buttons swap states.
    store->nextFBShareTime = {};
    store->nextAdTime = world().clock().Now() + TimeSpan::FromMinutes(5);
    harness.Frames(1);
    EXPECT_TRUE(wiring.fbShareButton->Interactable());
    EXPECT_FALSE(wiring.watchAdButton->Interactable()) << "a bare button is switched directly";
}

}  // namespace
}  // namespace sarvoli
