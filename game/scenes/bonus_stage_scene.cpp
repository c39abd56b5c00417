/*
 * Assembles the wheel's scene: music, a backdrop of sprites, the wheel with its confetti, the
 * control panel and the result notice. The parts are joined by pointers set here: the wheel gets
 * its confetti, WheelControls gets the wheel and two buttons, and WheelNotice gets the widgets it
 * fills. A spin click goes straight to the wheel, while leaving goes through WheelControls. The
 * wheel and the odds panel have to exist before the controls, whose listeners refer to both.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/minigames/wheel_controls.h"
#include "game/minigames/wheel_notice.h"
#include "game/minigames/wheel_of_fortune.h"
#include "game/minigames/wheel_sounds.h"
#include "game/presentation/audio_trigger.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/audio_player.h"
#include "game/scenes/back_key.h"
#include "game/scenes/bonus_stage_wheel.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/wheel_odds_panel.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The backdrop uses three orders from here up: wall -100, stage -99, decorations -98. Keep new
// scenery within or near that range so that it stays behind the wheel.
constexpr int kBackdropOrder = -100;
constexpr int kConfettiOrder = 30;
constexpr int kNoticeCanvasOrder = 20;

// The size is a box to fit into rather than the final size, because the aspect ratio is preserved.
void AddBackdropSprite(engine::Scene& scene, std::string name, engine::Sprite sprite, Vec2 at, Vec2 size,
                       int order) {
    GameObject* object = scene.CreateObject(std::move(name));
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(std::move(sprite), size);
    renderer->sortingOrder = order;
    renderer->preserveAspect = true;
}

// A festive stall at night: a dark wall, a stage of wood and lanterns.
void BuildBackdrop(engine::Scene& scene) {
    GameObject* wall = scene.CreateObject("Wall");
    wall->AddComponent<engine::SpriteRenderer>(
            engine::MakeShapeSprite(engine::ShapeKind::Rectangle, Color::FromRgba8(70, 40, 60)),
            Vec2{20, 7.4f})
        ->sortingOrder = kBackdropOrder;
    GameObject* stage = scene.CreateObject("Stage");
    // With a height of 1.0 the stage covers y from -3.8 to -2.8, so it hides the wall's lower edge
    // at -3.7.
    stage->transform().SetPosition({0, -3.3f});
    stage
        ->AddComponent<engine::SpriteRenderer>(
            engine::MakeShapeSprite(engine::ShapeKind::Rectangle, palette::kWood), Vec2{20, 1.0f})
        ->sortingOrder = kBackdropOrder + 1;
    const char* decorations[] = {"🏮", "🎊", "🏮", "🎁", "🏮"};
    for (int i = 0; i < 5; ++i) {
        // The decorations hang in a zigzag down the left: even ones at x = -6, odd ones at x = -5,
        // each 1.4 below the last. The first is at (-6, 3.0), the second at (-5, 1.6) and the
        // fifth at (-6, -2.6).
        AddBackdropSprite(scene, "Decoration" + std::to_string(i), engine::MakeEmojiSprite(decorations[i]),
                          {-6.0f + 1.0f * static_cast<float>(i % 2), 3.0f - 1.4f * static_cast<float>(i)},
                          {0.6f, 0.6f}, kBackdropOrder + 2);
    }
}

// Switched on when a prize is won: paper pieces shower down over the wheel.
GameObject* BuildConfetti(engine::Scene& scene, Vec2 above) {
    GameObject* fountain = scene.CreateObject("Confetti");
    fountain->transform().SetPosition(above);
    auto* emitter = fountain->AddComponent<engine::ParticleEmitter>();
    emitter->emission.rateOverTime = 40;
    // At 40 pieces a second and at most 3 seconds of life, about 120 are alive at once, so the cap
    // of 160 does not cut the shower short. Raise it together with the rate or the lifetime.
    emitter->maxParticles = 160;
    emitter->lifetime = {2.0f, 3.0f};
    emitter->startSpeed = {1.0f, 3.0f};
    emitter->directionDegrees = -90;
    emitter->coneDegrees = 120;
    emitter->spawnArea = {9, 0.2f};
    emitter->gravity = {0, -2};
    emitter->startSize = {0.12f, 0.22f};
    emitter->angularVelocity = {-360, 360};
    // An alpha of 0 at the end of life lets a piece fade out instead of vanishing at once.
    emitter->endColor = Color{1, 1, 1, 0};
    emitter->palette = {Color::FromRgba8(231, 76, 60), Color::FromRgba8(241, 196, 15),
                        Color::FromRgba8(46, 204, 113), Color::FromRgba8(52, 152, 219)};
    // The shapes are white so that the palette's colours tint them without being darkened.
    emitter->sprites = {engine::MakeShapeSprite(engine::ShapeKind::Rectangle, Color::White),
                        engine::MakeShapeSprite(engine::ShapeKind::Circle, Color::White)};
    emitter->sortingOrder = kConfettiOrder;
    // Switched off last, once the emitter is fully set up; left active, it would shower from the
    // moment the scene opens.
    fountain->SetActive(false);
    return fountain;
}

// Places one button of 86 height in the side panel, with `top` measured down from the panel's
// upper edge. The callers pass 230, 346 and 520: the first ends at 316, 30 above the second, and
// the third ends at 606, inside the panel's 620.
engine::Button* SideButton(GameObject& side, std::string name, float top, const LocalizedText& label,
                           Color colour, float fontSize) {
    GameObject* object = ui::Element(side, std::move(name), {30, top}, {360, 86});
    return localized::AddButton(*object, label, colour, fontSize);
}

// The right of the screen: the title, how to play, and the spin, odds and leave controls.
void BuildControls(GameObject& canvas, const ScreenTexts& texts, WheelOfFortune& wheel,
                   GameObject& oddsPanel) {
    GameObject* side = ui::Anchored(canvas, "Controls", {1, 0.5f}, {-40, -30}, {420, 620});
    side->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.06f), palette::kPaper);
    GameObject* title = ui::Element(*side, "Title", {20, 24}, {380, 60});
    localized::AddLabel(*title, texts.Get("minigame.wheel.title"), 44, palette::kWoodDark)->SetBold(true);
    GameObject* hint = ui::Element(*side, "Hint", {30, 96}, {360, 110});
    localized::AddLabel(*hint, texts.Get("wheel.hint"), 22, palette::kInk)->SetWrap(true);

    // Lives on the canvas and not on a button, since it looks after more than one of them. Its
    // pointers are filled in below as the buttons are made.
    auto* controls = canvas.AddComponent<WheelControls>();
    controls->wheel = &wheel;
    engine::Button* spin = SideButton(*side, "SpinButton", 230, texts.Get("wheel.spin"), palette::kGreen, 40);
    // The wheel is captured by reference, so it has to live as long as this button; both belong to
    // the same scene.
    spin->onClick.AddPersistentListener([&wheel] { wheel.Spin(); });
    controls->spinButton = spin;
    SideButton(*side, "OddsButton", 346, texts.Get("wheel.odds"), palette::kMuted, 28)
        ->onClick.AddPersistentListener([&oddsPanel] { oddsPanel.SetActive(true); });
    engine::Button* leave =
        SideButton(*side, "LeaveButton", 520, texts.Get("wheel.leave"), palette::kAccent, 28);
    leave->onClick.AddPersistentListener([controls] { controls->Leave(); });
    controls->leaveButton = leave;
}

// The announcement over everything: heading, prize picture, amount, and the button that closes it.
void BuildNotice(engine::Scene& scene, const GameAssets& assets) {
    GameObject* canvas = ui::MakeCanvas(scene, "NoticeCanvas", kNoticeCanvasOrder);
    // The component and its audio source sit on the canvas, while closing the notice switches off
    // the shade below it. That keeps both active with the notice closed.
    auto* notice = canvas->AddComponent<WheelNotice>();
    canvas->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    notice->noticeLang = assets.wheel.noticeLang;
    notice->noLuck = assets.wheel.noLuck;
    // The prize sound is first and the no-prize sound second; nothing but the position tells them
    // apart, so keep the order.
    notice->audioLibs = {wheel_sounds::PrizeSound(), wheel_sounds::NoPrizeSound()};

    GameObject* shade = ui::Filling(*canvas, "BonusNotice");
    // Light enough that the confetti shows through.
    shade->AddComponent<engine::Image>(nullptr, Color::FromRgba8(30, 20, 10, 80));
    notice->bonusNotice = shade;
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, {560, 460});
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kPaper);
    GameObject* heading = ui::Element(*card, "Description", {20, 24}, {520, 90});
    // Heading, picture and amount start empty and are handed to WheelNotice, since they depend on
    // the result. That is why these are plain labels, unlike the button's fixed localized text.
    notice->bonusDescription = ui::AddLabel(*heading, "", 34, palette::kWoodDark);
    notice->bonusDescription->SetBold(true);
    notice->bonusDescription->SetWrap(true);
    GameObject* picture = ui::Element(*card, "Picture", {220, 124}, {120, 120});
    notice->bonusImage = ui::AddPicture(*picture, nullptr);
    notice->bonusImage->preserveAspect = true;
    GameObject* amount = ui::Element(*card, "Amount", {20, 256}, {520, 60});
    notice->bonusAmountText = ui::AddLabel(*amount, "", 44, palette::kInk);
    notice->bonusAmountText->SetBold(true);
    GameObject* close = ui::Anchored(*card, "CloseButton", {0.5f, 0}, {0, 50}, {220, 72});
    localized::AddButton(*close, assets.screens.Get("notice.ok"), palette::kGreen)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    CloseOnBackKey(*shade);
}

}  // namespace

// Builds the scene in order of dependence: the wheel before its confetti can be attached, and the
// odds panel before the controls that open it.
void BuildBonusStageScene(engine::Scene& scene, const GameAssets& assets) {
    auto* music = scene.CreateObject("BonusMusic")->AddComponent<AudioTrigger>();
    music->index = kMenuMusicTrack;
    music->playMusicOnStart = true;

    BuildBackdrop(scene);
    const WheelAssets& look = assets.wheel;
    WheelOfFortune* wheel = BuildWheelOfFortune(scene, look, look.centre);
    // At y = 3.9 the pieces start just above the view, whose upper edge is at 3.6 with a 7.2 m
    // high camera, so they fall into sight instead of popping up.
    wheel->confetti = BuildConfetti(scene, {0, 3.9f});

    GameObject* canvas = ui::MakeCanvas(scene, "Canvas");
    GameObject* oddsPanel = BuildWheelOddsPanel(scene, assets);
    BuildControls(*canvas, assets.screens, *wheel, *oddsPanel);
    AddPauseButton(*canvas);
    BuildNotice(scene, assets);
}

}  // namespace sarvoli
