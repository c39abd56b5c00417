/*
 * Runs the level's visual and audible effects frame by frame: the star bar, the combo banner,
 * flying coins, the result screen's hook and the bowl hint. The tests change the shared state,
 * such as the money in the level controller or the bowl count in the store, run frames and then
 * read what the components did to the scene. The star bar and the hook need the level that Build()
 * makes, while the banner and the coins work on objects of their own. Clip lengths and waiting
 * times are chosen to fit each other, so changing one can empty a check of its meaning.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "game/level/coin_effect.h"
#include "game/level/combo_panel.h"
#include "game/level/mirot_text_disable.h"
#include "game/level/star_indicator.h"
#include "game/level/start_count.h"
#include "game/presentation/animate_ui.h"
#include "game/presentation/audio_static.h"
#include "tests/game/level_fixture.h"

namespace sarvoli {
namespace {

namespace ui = engine::ui_builder;
using testkit::LevelFixture;

// The length matters to the tests: the glow of 0.3 s must be over after a wait of 0.5 s, while the
// music of 30 s must outlast its whole test.
engine::AudioClipPtr Beep(std::string name, double seconds = 0.2) {
    return engine::MakeTone(std::move(name), {.seconds = seconds});
}

class LevelEffectsTest : public LevelFixture {
  protected:
    // A star bar 500 units wide beside a level controller.
    StarIndicator& BuildStarBar() {
        Build();
        return AddStarBar();
    }

    // Needs the canvas, so Build() has to come first. It is kept apart from BuildStarBar() so that
    // a test can fill in the level record between the two, or add several bars to one level. The
    // closing frame lets the indicator place its marks before the caller reads them.
    StarIndicator& AddStarBar() {
        engine::GameObject* track = ui::Element(*canvas, "StarBar", {100, 20}, {500, 24});
        StarIndicator::Wiring wiring;
        engine::GameObject* fill = ui::Filling(*track, "Fill");
        wiring.bar = fill->AddComponent<engine::Image>();
        wiring.bar->fillMethod = engine::FillMethod::Horizontal;
        wiring.shine = ui::Filling(*track, "Shine");
        // Hidden from the start, so that a visible shine later can only come from the indicator.
        wiring.shine->SetActive(false);
        for (auto& mark : wiring.stars) {
            engine::GameObject* object = ui::Anchored(*track, "Mark", {0, 0.5f}, {}, {20, 20});
            object->AddComponent<engine::Image>();
            mark = object->GetComponent<engine::RectTransform>();
        }
        wiring.sound = track->AddComponent<engine::AudioSource>();
        // Without this the source could start by itself, and a playing glow would no longer show
        // that the third star lit.
        wiring.sound->SetPlayOnAwake(false);
        wiring.sound->SetClip(Beep("glow", 0.3));
        // Points at the sound of the bar added last.
        glow = wiring.sound;
        auto* indicator = track->AddComponent<StarIndicator>(wiring);
        harness().Frames(1);
        return *indicator;
    }

    engine::AudioSource* glow = nullptr;
};

// The bar runs to a quarter past the last threshold: each star stands where its money falls on it.
TEST_F(LevelEffectsTest, TheStarMarksStandWhereTheirThresholdsFallAndTheBarFillsWithTheMoney) {
    // A mark stands at turnover / (1.25 * third turnover) * 500. For 150, 200 and 250 the full bar
    // is worth 312.5, which gives 240, 320 and 400; the third mark lands on 400 whatever the
    // thresholds are.
    struct Case {
        std::array<float, 3> turnover;
        std::array<float, 3> marks;  // units from the bar's left end
    };
    Build();
    // Fills the record as for a chosen level, so that the bar takes its thresholds from there and
    // not from the level controller.
    store().levelDiff.customerType.assign(1, engine::Template{});
    store().levelDiff.minutes = 2;
    for (const Case& c : {Case{{150, 200, 250}, {240, 320, 400}}, Case{{100, 250, 500}, {80, 200, 400}},
                          Case{{60, 90, 100}, {240, 360, 400}}}) {
        store().levelDiff.turnover = c.turnover;
        StarIndicator& bar = AddStarBar();
        EXPECT_EQ(bar.barLength, 500);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(bar.stars[k]->AnchoredPosition(), (engine::Vec2{c.marks[k], 0}))
                << c.turnover[2] << " " << k;
        }
        // Money equal to the third threshold fills 1 / 1.25 = 0.8 of the bar, which is the place
        // of the third mark: 400 of 500 units.
        states->money = static_cast<std::int64_t>(c.turnover[2]);
        harness().Frames(1);
        EXPECT_FLOAT_EQ(bar.bar->FillAmount(), 0.8f) << "the third star's money fills the bar to its mark";
    }
}

// Each star lights on the very frame the money reaches its threshold, and goes out if the money drops
// below it again.
TEST_F(LevelEffectsTest, AStarLightsOnTheFrameTheMoneyReachesItsThreshold) {
    StarIndicator& bar = BuildStarBar();
    // Reads the image anew at each call, so the same helper serves before and after the colour
    // changes.
    const auto litColour = [&bar](std::size_t k) {
        return bar.stars[k]->gameObject().GetComponent<engine::Image>()->color;
    };
    ASSERT_EQ(states->turnover, (std::array<float, 3>{150, 200, 250}));
    EXPECT_EQ(bar.lit, (std::array<bool, 3>{false, false, false}));
    const engine::Color unlit = litColour(0);
    EXPECT_LT(unlit.a, 1.0f) << "a star still to be won is only half seen";
    struct Step {
        std::int64_t money;
        std::array<bool, 3> lit;
    };
    // The steps go one unit below each threshold and then exactly onto it, so a comparison with >
    // instead of >= would fail at 150. The drop from 250 to 180 puts out two stars in one frame,
    // and the rise to 400 lights them both again in one.
    for (const Step step :
         {Step{149, {false, false, false}}, Step{150, {true, false, false}}, Step{199, {true, false, false}},
          Step{200, {true, true, false}}, Step{249, {true, true, false}}, Step{250, {true, true, true}},
          Step{180, {true, false, false}}, Step{400, {true, true, true}}}) {
        states->money = step.money;
        harness().Frames(1);
        EXPECT_EQ(bar.lit, step.lit) << step.money;
        for (std::size_t k = 0; k < 3; ++k) {
            // Compares both ways: a lit star must be pure white and an unlit one must not be.
            EXPECT_EQ(litColour(k) == engine::Color::White, step.lit[k]) << step.money << " star " << k;
        }
    }
}

// The store's level record is left as the fixture has it, so the thresholds come from the level
// controller. The third mark still stands at 0.8 of 500 units.
TEST_F(LevelEffectsTest, WithoutAChosenLevelTheBarUsesTheLevelsOwnThresholds) {
    StarIndicator& bar = BuildStarBar();
    EXPECT_EQ(bar.turnover, states->turnover);
    EXPECT_EQ(bar.stars[2]->AnchoredPosition(), (engine::Vec2{400, 0}));
}

TEST_F(LevelEffectsTest, TheGlowAndItsSoundComeOnceWhenTheThirdStarLights) {
    StarIndicator& bar = BuildStarBar();
    states->money = 249;
    harness().Frames(1);
    EXPECT_FALSE(bar.achieveMax);
    EXPECT_FALSE(glow->IsPlaying());
    states->money = 250;
    harness().Frames(1);
    EXPECT_TRUE(bar.achieveMax);
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_TRUE(bar.shine->ActiveSelf());

    // Lets the glow of 0.3 s run out. Otherwise the last check could not tell a sound that was
    // started again from one still playing.
    harness().Seconds(0.5);
    ASSERT_FALSE(glow->IsPlaying());
    // The third star goes out and lights a second time, which must not bring the sound back.
    states->money = 100;
    harness().Frames(1);
    states->money = 400;
    harness().Frames(1);
    EXPECT_FALSE(glow->IsPlaying());
}

// Sets up level music and a banner with its own music, without building a level. The two sources
// are separate, so a test can see which one plays.
class ComboPanelTest : public LevelFixture {
  protected:
    ComboPanelTest() {
        engine::GameObject* player = world().CreateObject("AudioPlayer");
        levelMusic = player->AddComponent<engine::AudioSource>();
        levelMusic->SetPlayOnAwake(false);
        AudioStatic::Wiring wiring;
        wiring.musicList = {Beep("level music", 30)};
        wiring.musicPlay = levelMusic;
        player->AddComponent<AudioStatic>(wiring);
        // Goes through the static audioLib, which the component added just above has to have set
        // by now, as no frame runs in between.
        AudioStatic::audioLib->PlayMusic(0);

        engine::GameObject* canvasObject = ui::MakeCanvas(*world().ActiveScene(), "Canvas");
        engine::GameObject* panelObject = ui::Anchored(*canvasObject, "ComboPanel", {0.5f, 1}, {}, {0, 0});
        bannerMusic = panelObject->AddComponent<engine::AudioSource>();
        bannerMusic->SetPlayOnAwake(false);
        bannerMusic->SetClip(Beep("combo music", 30));
        banner = ui::Anchored(*panelObject, "Banner", {0.5f, 0.5f}, {0, 60}, {300, 80});
        slide = banner->AddComponent<AnimateUI>();
        slide->targetPos = {0, -100};
        slide->duration = 0.5f;
        // The banner starts hidden, so that its showing is the work of TransitionIn().
        banner->SetActive(false);
        panel = panelObject->AddComponent<ComboPanel>(slide, bannerMusic);
        harness().Frames(1);
    }

    engine::AudioSource* levelMusic = nullptr;
    engine::AudioSource* bannerMusic = nullptr;
    engine::GameObject* banner = nullptr;
    AnimateUI* slide = nullptr;
    ComboPanel* panel = nullptr;
};

TEST_F(ComboPanelTest, TheBannerBringsItsOwnMusicAndTheLevelMusicComesBackFromItsBeginning) {
    harness().Seconds(2);
    // Makes sure the music is well past its start; only then does a time near zero after
    // TransitionOut() prove that it began anew and did not just resume.
    ASSERT_GT(levelMusic->Time(), 1.9);
    panel->TransitionIn();
    EXPECT_FALSE(levelMusic->IsPlaying());
    EXPECT_TRUE(bannerMusic->IsPlaying());
    EXPECT_TRUE(banner->ActiveSelf());
    // Longer than the slide of 0.5 s, so the banner has reached its target and must rest there
    // exactly.
    harness().Seconds(0.6);
    EXPECT_EQ(banner->GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vec2{0, -100}));

    panel->TransitionOut();
    EXPECT_FALSE(bannerMusic->IsPlaying());
    EXPECT_TRUE(levelMusic->IsPlaying());
    EXPECT_LT(levelMusic->Time(), 0.01);
    // The banner is hidden once its way out is done, so this waits for the slide before looking.
    harness().Seconds(0.6);
    EXPECT_FALSE(banner->ActiveSelf());

    // The next combo slides the banner in again.
    panel->TransitionIn();
    harness().Seconds(0.6);
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(banner->GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vec2{0, -100}));
}

class CoinEffectTest : public LevelFixture {
  protected:
    // The speed is in units per second. The coin finds its target by tag, so none is passed in.
    engine::GameObject* Coin(float speed, engine::Vec2 from) {
        engine::GameObject* coin = world().CreateObject("Coin");
        coin->transform().SetPosition(from);
        coin->AddComponent<CoinEffect>(speed);
        return coin;
    }
};

TEST_F(CoinEffectTest, ACoinFliesStraightToTheTargetWithoutPassingItAndHides) {
    engine::GameObject* target = world().CreateObject("Target");
    target->SetTag(CoinEffect::kTargetTag);
    target->transform().SetPosition({1, 2});
    engine::GameObject* coin = Coin(10, {1, -1});
    harness().Frames(8);  // 2.67 of the 3 units
    ASSERT_TRUE(coin->ActiveSelf());
    EXPECT_NEAR(coin->transform().Position().x, 1, 1e-5);
    EXPECT_NEAR(coin->transform().Position().y, -1 + 8 * 10.0 / 30, 1e-4);
    harness().Frames(1);  // 0.3 s
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(coin->transform().Position(), (engine::Vec2{1, 2}));
}

TEST_F(CoinEffectTest, ACoinStandsStillWhileTheLevelIsPausedAndWithoutATarget) {
    // Without a target the coin must also stay visible: having nowhere to go does not count as
    // having arrived.
    engine::GameObject* lonely = Coin(10, {0, 0});
    harness().Frames(3);
    EXPECT_TRUE(lonely->ActiveSelf());
    EXPECT_EQ(lonely->transform().Position(), (engine::Vec2{0, 0}));

    engine::GameObject* target = world().CreateObject("Target");
    target->SetTag(CoinEffect::kTargetTag);
    target->transform().SetPosition({5, 0});
    engine::GameObject* coin = Coin(10, {0, 0});
    // Frames still run at a time scale of 0, but no game time passes, so the coin has a target and
    // yet covers no distance.
    world().time().timeScale = 0;
    harness().Frames(5);
    EXPECT_EQ(coin->transform().Position(), (engine::Vec2{0, 0}));
}

// Adding the hook must not start the count by itself; it begins with the call, which the test
// makes in place of the result screen.
TEST_F(LevelEffectsTest, TheResultScreensHookLetsTheCountBegin) {
    Build();
    auto* hook = states->resultCanvas->AddComponent<StartCount>(states);
    EXPECT_FALSE(states->startCount);
    hook->StartCounting();
    EXPECT_TRUE(states->startCount);
}

TEST_F(LevelEffectsTest, TheSingleBowlHintHidesOnceThePlayerOwnsTwoBowls) {
    // The hint goes at exactly two bowls: with 1 and also with 3 it stays. Each count gets a new
    // hint, so no pass depends on what an earlier one hid.
    for (const int bowls : {1, 3, 2}) {
        store().maxBowl = bowls;
        engine::GameObject* hint = world().CreateObject("Hint");
        hint->AddComponent<MirotTextDisable>();
        harness().Frames(1);
        EXPECT_EQ(hint->ActiveSelf(), bowls != 2) << bowls;
    }
}

}  // namespace
}  // namespace sarvoli
