/*
 * Creates the level's GameStates, fills it with the level's values, then builds the interface that
 * shows and drives it. The free helpers make shared pieces, and HudBuilder places them on two
 * canvases: the level's own, and an overlay for the result and tutorial screens. Control comes
 * together in GameStates: many build steps store there the labels, bars and panels that change
 * during play, while button presses call into it or into a component of the same screen. Panels
 * for later moments are built whole and then switched off. The builder is gone once the build
 * ends; the objects and their listeners stay.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/audio/audio_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ads/back_to_menu.h"
#include "game/ads/double_money_bonus.h"
#include "game/core/notice_manager.h"
#include "game/level/coin_effect.h"
#include "game/level/combo_panel.h"
#include "game/level/game_states.h"
#include "game/level/mirot_text_disable.h"
#include "game/level/ready_countdown.h"
#include "game/level/result_targets.h"
#include "game/level/star_indicator.h"
#include "game/level/start_count.h"
#include "game/level/tutorial_pointer.h"
#include "game/presentation/accessibility_mark.h"
#include "game/presentation/animate_ui.h"
#include "game/presentation/audio_trigger.h"
#include "game/presentation/game_sounds.h"
#include "game/presentation/localized_widgets.h"
#include "game/presentation/ui_loop_animation.h"
#include "game/scenes/audio_player.h"
#include "game/scenes/gameplay_parts.h"
#include "game/scenes/palette.h"
#include "game/services/analytics_script.h"
#include "game/session/session.h"
#include "game/shop/tutorial_next_override.h"
#include "game/shop/tutorials_sequence.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The result and tutorial screens lie above the level's own canvas and below the notices (50).
constexpr int kOverlayCanvasOrder = 5;
constexpr float kTopBarY = 8;
constexpr float kPlaqueHeight = 46;
constexpr Color kInkBlack{0, 0, 0, 1};
constexpr Color kGold = Color::FromRgba8(246, 190, 60);
constexpr Color kEmptyTrack = Color::FromRgba8(90, 60, 40, 200);
constexpr Color kStarShadow{0.35f, 0.25f, 0.15f, 0.22f};
constexpr Color kComboTime = Color::FromRgba8(255, 120, 70);
// The order balloons of the two customer places leave a strip 250 px wide between them in the middle of
// the screen (x 515 to 765), from the top bar down to the customers' heads; the banner stands in it with a
// few pixels to spare on each side.
constexpr Vec2 kComboBannerSize{236, 104};
// With a height of 104 the banner spans 78 to 182 px below the edge, which leaves 14 px under the
// 64 px top bar. Its width of 236 leaves 7 px on each side of the 250 px strip.
constexpr float kComboBannerCentreY = 130;  // below the screen's top edge
constexpr float kPixelsPerMetre = 100;
constexpr Vec2 kReference{1280, 720};

// The world point under a canvas point (the camera shows 12.8 × 7.2 m centred on the origin).
Vec2 WorldAt(Vec2 canvasTopLeft) {
    // The canvas counts y downwards from the top left corner, the world counts it upwards from the
    // centre, hence the swapped subtraction for y. The canvas point {0, 0} becomes (-6.4, 3.6) and
    // {640, 360} becomes the origin. This holds only while the camera stands still at that size.
    return {(canvasTopLeft.x - kReference.x / 2) / kPixelsPerMetre,
            (kReference.y / 2 - canvasTopLeft.y) / kPixelsPerMetre};
}

using localized_widgets::AddButton;
using localized_widgets::AddLabel;

// The box sprite is white so that the image colour alone decides the tint; one shape thus serves
// paper plaques, bars and banners alike.
GameObject* Plaque(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size) {
    GameObject* plaque = ui::Element(parent, std::move(name), topLeft, size);
    plaque->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.4f), palette::kPaper);
    return plaque;
}

GameObject* Shade(GameObject& canvas, std::string name) {
    GameObject* shade = ui::Filling(canvas, std::move(name));
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    return shade;
}

// A coloured strip whose visible part is set through SetFillAmount, so a change of value needs no
// change of size. It takes no pointer hits, being display only. Callers that want it empty at the
// start set the amount to 0 themselves.
engine::Image* Bar(GameObject& parent, std::string name, Color color) {
    GameObject* object = ui::Filling(parent, std::move(name), 3);
    auto* image = object->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), color);
    image->fillMethod = engine::FillMethod::Horizontal;
    image->raycastTarget = false;
    return image;
}

// Makes an object grow from nothing to full size. The scale is set to zero at once, so the object
// stays invisible until the tween has run; with onEnable off, something else would have to start
// it. OutBack overshoots full size a little before it settles. Callers switch the object, or the
// screen around it, off afterwards, so that it can pop when it is shown.
void PopIn(GameObject& object, float seconds) {
    object.transform().SetLocalScale({0, 0});
    auto* pop = object.AddComponent<AnimateUI>();
    pop->animType = AnimType::Scale;
    pop->targetScale = {1, 1};
    pop->easeType = engine::Ease::OutBack;
    pop->duration = seconds;
    pop->onEnable = true;
}

// Lives only for the duration of one Build call. Listeners therefore capture the GameStates
// pointer or a component, never the builder itself: `&states_` is the address of the referenced
// object and stays good after the builder is destroyed.
class HudBuilder {
  public:
    HudBuilder(GameplayParts& parts, GameStates& states) : parts_(parts), states_(states) {}

    // Meant to run once per level. A second call would build every element except the top bar
    // again and leave the GameStates pointers on the newer copies.
    void Build() {
        GameObject& canvas = parts_.canvas;
        BuildMoney(canvas);
        BuildTimer(canvas);
        BuildStarBar(canvas);
        BuildCombo(canvas);
        BuildPauseButton(canvas);
        BuildComboBanner(canvas);
        BuildReadySign(canvas);
        GameObject* overlay = ui::MakeCanvas(parts_.scene, "HudOverlay", kOverlayCanvasOrder);
        BuildResultScreen(*overlay);
        BuildTutorial(*overlay);
    }

  private:
    const LocalizedText Text(std::string_view key) const { return parts_.assets.screens.Get(key); }

    void BuildMoney(GameObject& canvas) {
        // Here and in the other Element calls positions are top left corners relative to the
        // parent. The top bar starts at {0, 0}, so positions inside it are also canvas positions,
        // which the coin target below relies on.
        GameObject* money = Plaque(*TopBar(canvas), "Money", {16, kTopBarY}, {210, kPlaqueHeight});
        GameObject* coin = ui::Element(*money, "Coin", {6, 3}, {40, 40});
        ui::AddPicture(*coin, engine::MakeEmojiSprite("🪙"));
        GameObject* value = ui::Element(*money, "Value", {54, 0}, {150, kPlaqueHeight});
        engine::Text* text = ui::AddLabel(*value, "0 K", 30, kInkBlack, engine::TextAlign::Left);
        text->SetBold(true);
        states_.moneyCounter = text;

        // The flying coins' goal: a world point under the coin of the money display.
        GameObject* target = parts_.scene.CreateObject("TargetCoin");
        target->SetTag(CoinEffect::kTargetTag);
        // Adds up the plaque's corner, the coin's offset inside it and half the coin's size of 40:
        // canvas point {42, 31}, world point (-5.98, 3.29). Moving the plaque or resizing the coin
        // means changing these numbers too, or the coins fly past the display.
        target->transform().SetPosition(WorldAt({16 + 6 + 20, kTopBarY + 3 + 20}));
    }

    GameObject* TopBar(GameObject& canvas) {
        // Made by whichever top bar part asks first and shared by the rest, so the order of those
        // build steps can change without a separate set-up step.
        if (topBar_ == nullptr) {
            topBar_ = ui::Element(canvas, "TopBar", {0, 0}, {kReference.x, 64});
        }
        return topBar_;
    }

    void BuildTimer(GameObject& canvas) {
        GameObject* timer = Plaque(*TopBar(canvas), "Timer", {238, kTopBarY}, {130, kPlaqueHeight});
        GameObject* clock = ui::Element(*timer, "Clock", {6, 5}, {36, 36});
        ui::AddPicture(*clock, engine::MakeEmojiSprite("⏱️"));
        GameObject* value = ui::Element(*timer, "Value", {44, 0}, {82, kPlaqueHeight});
        engine::Text* text = ui::AddLabel(*value, "", 30, palette::kInk);
        text->SetBold(true);
        states_.gameTimer = text;
    }

    void BuildStarBar(GameObject& canvas) {
        // Centred on the screen: 480 plus half of 320 is 640, the middle of the 1280 px reference
        // width.
        GameObject* track = ui::Element(*TopBar(canvas), "StarBar", {480, 20}, {320, 24});
        track->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), kEmptyTrack);
        StarIndicator::Wiring wiring;
        wiring.bar = Bar(*track, "Fill", kGold);
        wiring.bar->SetFillAmount(0);
        GameObject* shine = ui::Filling(*track, "Shine", -8);
        shine->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), Color{1, 0.95f, 0.6f, 0.45f})
            ->raycastTarget = false;
        shine->AddComponent<UiLoopAnimation>()->offset = 3;
        // Begins dark; StarIndicator receives the object through the wiring and can switch it on.
        shine->SetActive(false);
        wiring.shine = shine;
        // The loop takes its count from the wiring's own array, so the marks always match the
        // slots. Every mark starts at the left end of the track with no offset; StarIndicator gets
        // their rect transforms and with them the means to place them along the bar.
        for (std::size_t k = 0; k < wiring.stars.size(); ++k) {
            GameObject* mark = ui::Anchored(*track, fmt::format("Star{}", k), {0, 0.5f}, {}, {38, 38});
            ui::AddPicture(*mark, engine::MakeEmojiSprite("⭐"));
            wiring.stars[k] = mark->GetComponent<engine::RectTransform>();
        }
        wiring.sound = track->AddComponent<engine::AudioSource>();
        wiring.sound->SetClip(game_sounds::StarGlowSound());
        // Without this the star sound would ring as soon as the level opens. The source sits on
        // the track, which stays active, and not on the shine, which starts switched off.
        wiring.sound->SetPlayOnAwake(false);
        // Comes last because the wiring is handed over here; a pointer set in it later would not
        // be part of what was passed.
        track->AddComponent<StarIndicator>(wiring);
    }

    void BuildCombo(GameObject& canvas) {
        // The 46 px plaque holds three rows: the title from 2 to 22, the combo progress from 22 to
        // 36 and the remaining time from 38 to 44. A taller row has to take its space from
        // another.
        GameObject* combo = Plaque(*TopBar(canvas), "Combo", {1000, kTopBarY}, {190, kPlaqueHeight});
        GameObject* title = ui::Element(*combo, "Title", {10, 2}, {170, 20});
        AddLabel(*title, Text("hud.combo"), 16, palette::kInk, engine::TextAlign::Left);
        GameObject* fillTrack = ui::Element(*combo, "Track", {10, 22}, {170, 14});
        fillTrack->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), kEmptyTrack);
        states_.comboFill = Bar(*fillTrack, "Fill", palette::kAccent);
        states_.comboFill->SetFillAmount(0);
        GameObject* timeTrack = ui::Element(*combo, "Time", {10, 38}, {170, 6});
        states_.comboBar = Bar(*timeTrack, "Bar", kComboTime);
        states_.comboBar->SetFillAmount(0);
    }

    void BuildPauseButton(GameObject& canvas) {
        // Stands on the canvas itself, not in the top bar, yet on the same line. It ends at 1204 +
        // 60 = 1264, which leaves the same 16 px margin as the money plaque has on the left.
        GameObject* object = ui::Element(canvas, "PauseButton", {1204, kTopBarY}, {60, kPlaqueHeight});
        engine::Button* button = ui::AddButton(*object, "II", palette::kWood, Color::White, 26);
        button->onClick.AddPersistentListener([states = &states_] { states->PauseLevel(); });
    }

    void BuildComboBanner(GameObject& canvas) {
        // A point without size at the middle of the top edge. Anchored offsets count y upwards, so
        // the banner's start at 104 puts its lower edge 52 px above the screen, and the slide's
        // target of -130 brings its centre 130 px below the edge.
        GameObject* panel = ui::Anchored(canvas, "ComboPanel", {0.5f, 1}, {}, {0, 0});
        auto* music = panel->AddComponent<engine::AudioSource>();
        music->SetClip(game_sounds::ComboMusic());
        music->SetOutputGroup(engine::AudioGroup::Music);
        music->SetLoop(true);
        music->SetPlayOnAwake(false);

        // Starts above the screen's top edge and drops, straight down the middle, into the free strip
        // between the two customers' order balloons, under the top bar and above the customers' heads.
        GameObject* banner =
            ui::Anchored(*panel, "Banner", {0.5f, 0.5f}, {0, kComboBannerSize.y}, kComboBannerSize);
        banner->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.3f), palette::kAccent);
        GameObject* title = ui::Element(*banner, "Title", {0, 4}, {kComboBannerSize.x, 56});
        AddLabel(*title, Text("hud.comboBanner"), 40, Color::White)->SetBold(true);
        GameObject* ratio = ui::Element(*banner, "Ratio", {0, 62}, {kComboBannerSize.x, 36});
        AddLabel(*ratio, RatioText(parts_.assets.level.comboRatio), 24, palette::kCream);
        auto* slide = banner->AddComponent<AnimateUI>();
        slide->animType = AnimType::Move;
        slide->targetPos = {0, -kComboBannerCentreY};
        slide->easeType = engine::Ease::OutBack;
        slide->duration = 0.45f;
        banner->SetActive(false);
        // The component and the looping music belong to the panel, which stays active, because the
        // banner itself is switched off until a combo. ComboPanel receives the slide and the music
        // together so that it can run both.
        states_.comboPanel = panel->AddComponent<ComboPanel>(slide, music);
    }

    static LocalizedText RatioText(float ratio) {
        // The `g` format drops trailing zeros: 2.0 gives "× 2" and 1.5 gives "× 1.5". The
        // Indonesian text writes a decimal comma, "× 1,5", and has to stand first in the returned
        // pair.
        std::string english = fmt::format("× {:g}", ratio);
        std::string indonesian = english;
        std::replace(indonesian.begin(), indonesian.end(), '.', ',');
        return {indonesian, english};
    }

    void BuildReadySign(GameObject& canvas) {
        GameObject* sign = ui::Anchored(canvas, "ReadySign", {0.5f, 0.5f}, {0, 60}, {360, 220});
        sign->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.2f), Color{1, 0.98f, 0.93f, 0.92f});
        GameObject* title = ui::Element(*sign, "Title", {0, 14}, {360, 60});
        AddLabel(*title, Text("hud.ready"), 44, palette::kInk)->SetBold(true);
        GameObject* count = ui::Element(*sign, "Count", {0, 74}, {360, 130});
        engine::Text* number = ui::AddLabel(*count, "3", 110, palette::kAccent);
        number->SetBold(true);
        // The big number starts as "3"; ReadyCountdown gets that label to change, along with the
        // word for the end of the count.
        sign->AddComponent<ReadyCountdown>(number, Text("hud.go"));
        PopIn(*sign, 0.35f);
        sign->SetActive(false);
        states_.readySign = sign;
    }

    void BuildResultScreen(GameObject& overlay) {
        GameObject* screen = Shade(overlay, "ResultCanvas");
        GameObject* panel = ui::Anchored(*screen, "Panel", {0.5f, 0.5f}, {}, {640, 660});
        panel->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kPaper);
        GameObject* title = ui::Element(*panel, "Title", {20, 18}, {600, 56});
        AddLabel(*title, Text("result.title"), 40, palette::kWoodDark)->SetBold(true);

        ResultTargets::Wiring targets{.nextStarText = Text("result.nextStar"),
                                      .allStarsText = Text("result.allStars")};
        for (int k = 0; k < 3; ++k) {
            // Sockets of 100 px start at 150, 270 and 390, so the middle one is centred at 320 in
            // the 640 px panel. The threshold labels are 10 px wider, hence their shift of 5 to
            // the left, which leaves 10 px between neighbours.
            const float x = 150 + 120 * static_cast<float>(k);
            const float y = k == 1 ? 80 : 100;  // the middle star stands a little higher
            GameObject* socket = ui::Element(*panel, fmt::format("Socket{}", k), {x, y}, {100, 100});
            socket->AddComponent<engine::Image>(
                engine::MakeShapeSprite(engine::ShapeKind::Circle, Color::White), palette::kCream);
            // The star still to be earned shows as a faint shadow in its socket.
            ui::AddPicture(*ui::Filling(*socket, "Shadow", 8), engine::MakeEmojiSprite("⭐"), kStarShadow);
            GameObject* star = ui::Filling(*socket, "Star");
            ui::AddPicture(*star, engine::MakeEmojiSprite("⭐"));
            PopIn(*star, 0.4f);
            // An earned star is a separate object over the shadow, so switching it on lets it pop
            // while the shadow beneath needs no change.
            star->SetActive(false);
            states_.starObjects[static_cast<std::size_t>(k)] = star;
            // The money the star needs, under its socket.
            GameObject* threshold =
                ui::Element(*panel, fmt::format("Threshold{}", k), {x - 5, 204}, {110, 28});
            targets.thresholds[static_cast<std::size_t>(k)] =
                ui::AddLabel(*threshold, "", 22, palette::kMuted);
        }

        GameObject* earned = ui::Element(*panel, "Earned", {20, 236}, {600, 30});
        AddLabel(*earned, Text("result.earned"), 24, palette::kMuted);
        GameObject* money = ui::Element(*panel, "Money", {20, 266}, {600, 60});
        engine::Text* result = ui::AddLabel(*money, "0 K", 52, palette::kInk);
        result->SetBold(true);
        states_.moneyResultUI = result;
        GameObject* nextStar = ui::Element(*panel, "NextStar", {20, 328}, {600, 32});
        targets.nextStar = ui::AddLabel(*nextStar, "", 24, palette::kWoodDark);
        // The labels gathered in the loop and just above are moved into the component, so
        // `targets` must be complete here and is not to be used afterwards.
        panel->AddComponent<ResultTargets>(std::move(targets));

        GameObject* token = ui::Element(*panel, "TokenNotice", {70, 366}, {500, 50});
        token->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), palette::kSky);
        GameObject* gem = ui::Element(*token, "Gem", {10, 5}, {40, 40});
        ui::AddPicture(*gem, engine::MakeEmojiSprite("💎"));
        GameObject* tokenText = ui::Element(*token, "Text", {56, 0}, {434, 50});
        AddLabel(*tokenText, Text("result.token"), 24, palette::kInk);
        PopIn(*token, 0.35f);
        token->SetActive(false);
        states_.tokenNotice = token;

        // A level played at the relaxed pace says so; its stars and gem count as any other's.
        GameObject* relaxed = ui::Element(*panel, "RelaxedNote", {20, 420}, {600, 32});
        AddLabel(*relaxed, Text("result.relaxed"), 20, palette::kMuted);
        panel->AddComponent<AccessibilityMark>(relaxed, &Accessibility::relaxedPace);

        states_.skipButton = ResultButton(*panel, "SkipButton", {20, 464}, Text("result.skip"),
                                          palette::kMuted, [states = &states_] { states->SkipCalcResult(); });
        // Built by hand instead of through ResultButton, because the listener needs the BackToMenu
        // component, which has to exist on the object first. Its size repeats that of
        // ResultButton.
        GameObject* toMenu = ui::Element(*panel, "MenuButton", {230, 464}, {190, 72});
        auto* backToMenu = toMenu->AddComponent<BackToMenu>();
        states_.resultNav[0] = AddButton(*toMenu, Text("result.menu"), palette::kWood);
        states_.resultNav[0]->onClick.AddPersistentListener([backToMenu] { backToMenu->ReturnToMenu(); });
        states_.resultNav[1] = ResultButton(*panel, "RestartButton", {430, 464}, Text("result.restart"),
                                            palette::kGreen, [states = &states_] { states->RestartLevel(); });
        // Menu and restart start unavailable, while the skip button is left as it was made.
        // GameStates holds all three pointers and so can change this.
        states_.resultNav[0]->SetInteractable(false);
        states_.resultNav[1]->SetInteractable(false);
        BuildDoubleMoney(*panel);

        // The panel pops up; the count begins once it stands.
        PopIn(*panel, 0.5f);
        // Finds the tween that PopIn has just added, so this must follow that call. The delay is
        // read when the tween starts, not now: with 0.5 s set above, StartCounting runs half a
        // second after the panel begins to grow.
        auto* appear = panel->GetComponent<AnimateUI>();
        auto* start = screen->AddComponent<StartCount>(&states_);
        appear->onStartTween.Subscribe(
            [start, appear] { start->Invoke([start] { start->StartCounting(); }, appear->duration); });
        screen->SetActive(false);
        states_.resultCanvas = screen;
    }

    void BuildDoubleMoney(GameObject& panel) {
        GameObject* object = ui::Element(panel, "DoubleMoneyButton", {130, 556}, {380, 72});
        // A label of its own: while the wait runs it says how many minutes are left.
        engine::Button* button = ui::AddButton(
            *object, Localized(SessionOf(object->world()), Text("double.button")), palette::kAccent);
        // The listener needs the bonus and the bonus needs the button, so the button is made
        // first, then the component, then the click is attached. The label is looked up by the
        // name "Label", a child that ui::AddButton must have created; the result is used without a
        // check for null.
        DoubleMoneyBonus::Wiring wiring{Text("double.ask"),
                                        Text("double.message"),
                                        Text("double.wait"),
                                        button,
                                        object->Find("Label")->GetComponent<engine::Text>(),
                                        &states_};
        auto* bonus = object->AddComponent<DoubleMoneyBonus>(std::move(wiring));
        button->onClick.AddPersistentListener([bonus] { bonus->AskToPlayAds(); });
    }

    // The action is kept by the button and runs long after this call, so whatever it captures must
    // live as long as the button does.
    engine::Button* ResultButton(GameObject& panel, std::string name, Vec2 topLeft,
                                 const LocalizedText& label, Color color, std::function<void()> action) {
        GameObject* object = ui::Element(panel, std::move(name), topLeft, {190, 72});
        engine::Button* button = AddButton(*object, label, color);
        button->onClick.AddPersistentListener(std::move(action));
        return button;
    }

    void BuildTutorial(GameObject& overlay) {
        GameObject* tutorial = Shade(overlay, "TutorialPanel");
        auto* sequence = tutorial->AddComponent<TutorialsSequence>();
        sequence->isGameplayTut = true;
        sequence->index = 1;
        const auto& pages = parts_.assets.level.tutorial;
        for (std::size_t k = 0; k < pages.size(); ++k) {
            // Pages are handed over in the order of the level's data, which is the order of their
            // numbers. The last one is found by k + 1 == size: of three pages, k = 2. An empty
            // list leaves a sequence without pages.
            sequence->tutsPanel.emplace_back(TutorialPage(*tutorial, k, pages[k], k + 1 == pages.size()));
        }
        GameObject* skip = ui::Anchored(*tutorial, "SkipButton", {1, 0}, {-110, 60}, {170, 64});
        AddButton(*skip, Text("tutorial.skip"), palette::kMuted)->onClick.AddPersistentListener([sequence] {
            sequence->SkipTut();
        });
        tutorial->SetActive(false);
        states_.tutPanel = tutorial;
    }

    // The page's arrow goes and comes with its page; it stands outside the page's card, over the screen.
    static void AddPointer(GameObject& page, const std::string& target, const std::string& standIn) {
        // Starts in the page's centre with the downward picture. TutorialPointer gets the arrow's
        // transform, the target's name and both pictures, so it can move the arrow and turn it
        // without loading anything.
        GameObject* arrow = ui::Anchored(page, "Pointer", {0.5f, 0.5f}, {}, {64, 64});
        ui::AddPicture(*arrow, engine::MakeEmojiSprite("👇"));
        auto* pointer = page.AddComponent<TutorialPointer>();
        pointer->target = target;
        pointer->arrow = arrow->GetComponent<engine::RectTransform>();
        pointer->pointsDown = engine::MakeEmojiSprite("👇");
        pointer->pointsUp = engine::MakeEmojiSprite("👆");
        // The half-transparent figure is optional; with an empty name the pointer's standIn is
        // left unset.
        if (!standIn.empty()) {
            GameObject* figure = ui::Anchored(page, "StandIn", {0.5f, 0.5f}, {}, {140, 140});
            ui::AddPicture(*figure, engine::MakeEmojiSprite(standIn), Color{1, 1, 1, 0.6f});
            pointer->standIn = figure->GetComponent<engine::RectTransform>();
        }
    }

    GameObject* TutorialPage(GameObject& tutorial, std::size_t number, const LevelTutorialPage& page,
                             bool last) {
        GameObject* panel =
            ui::Anchored(tutorial, fmt::format("Page{}", number), {0.5f, 0.5f}, {}, {720, 470});
        panel->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kPaper);
        GameObject* title = ui::Element(*panel, "Title", {20, 16}, {680, 50});
        AddLabel(*title, Text("tutorial.title"), 34, palette::kWoodDark)->SetBold(true);
        GameObject* pictures = ui::Element(*panel, "Pictures", {20, 76}, {680, 90});
        // The pictures go through ui::AddLabel exactly as the level data gives them, while the
        // words below are looked up by key and follow the language.
        ui::AddLabel(*pictures, page.pictures, 64, palette::kInk);
        GameObject* words = ui::Element(*panel, "Text", {40, 170}, {640, 110});
        AddLabel(*words, Text(page.textKey), 28, palette::kInk)->SetWrap(true);
        // The hint belongs to the first page only; MirotTextDisable sits on the hint itself, so it
        // concerns that text and not the rest of the page.
        if (number == 0) {
            GameObject* hint = ui::Element(*panel, "OneBowlHint", {60, 284}, {600, 60});
            AddLabel(*hint, Text("tutorial.oneBowl"), 20, palette::kMuted)->SetWrap(true);
            hint->AddComponent<MirotTextDisable>();
        }
        AddPointer(*panel, page.points, page.standIn);
        GameObject* next = ui::Anchored(*panel, "NextButton", {0.5f, 0}, {0, 52}, {220, 70});
        auto* forward = next->AddComponent<TutorialNextOverride>();
        // Only the label differs on the last page; the press calls ShowNext there too, so the end
        // of the tutorial is decided behind that call and not here.
        AddButton(*next, Text(last ? "hud.go" : "tutorial.next"), palette::kGreen)
            ->onClick.AddPersistentListener([forward] { forward->ShowNext(); });
        panel->SetActive(false);
        return panel;
    }

    GameplayParts& parts_;
    GameStates& states_;
    GameObject* topBar_ = nullptr;
};

}  // namespace

void BuildGameplayHud(GameplayParts& parts) {
    const LevelValues& values = parts.assets.level;
    GameObject* controller = parts.scene.CreateObject("GameStates");
    auto* states = controller->AddComponent<GameStates>();
    states->minutes = values.minutes;
    states->turnover = values.turnover;
    states->comboThreshold = values.comboThreshold;
    states->comboTimer = values.comboSeconds;
    // The combo banner prints its ratio from the same level values, not from this field. A ratio
    // changed here alone would leave the banner showing the old number.
    states->comboRatio = values.comboRatio;
    states->green = values.gainColor;
    // std::ref keeps bind_front from storing a copy of the session; the report then uses the live
    // one, which must outlast this callback.
    states->addAnalytics = std::bind_front(ReportLevelCompleted, std::ref(SessionOf(parts.scene.world())));
    // The pause screen belongs to the notices, not to this display. Without a NoticeManager the
    // pointer keeps its initial value and the level is still built.
    if (const NoticeManager* notices = SessionOf(parts.scene.world()).notices.Get()) {
        states->pauseCanvas = notices->Parts().pauseScreen;
    }
    // Runs after GameStates exists, since the builder holds a reference to it and writes its
    // widget pointers into it.
    HudBuilder(parts, *states).Build();

    GameObject* music = parts.scene.CreateObject("LevelMusic");
    auto* trigger = music->AddComponent<AudioTrigger>();
    trigger->index = kLevelMusicTrack;
    trigger->playMusicOnStart = true;
}

}  // namespace sarvoli
