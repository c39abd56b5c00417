/*
 * Assembles the bowl-cleaning scene: a kitchen of layered sprites, the BowlCleanGame that runs the
 * round, the canvas with timer, hint and banner, and the music. Durations, positions and texts are
 * copied from the bowl assets. The game is created before the canvas because the top bar writes
 * the timer label into it, and the banner is attached to it once built. Later changes to these
 * widgets must keep both pointers set.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/minigames/bowl_clean_game.h"
#include "game/minigames/bowl_tutorial.h"
#include "game/presentation/animate_ui.h"
#include "game/presentation/audio_trigger.h"
#include "game/presentation/localized_widgets.h"
#include "game/presentation/ui_loop_animation.h"
#include "game/scenes/audio_player.h"
#include "game/scenes/back_key.h"
#include "game/scenes/dirty_bowl_template.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_builders.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The kitchen behind the bowl, seen through the persistent camera (12.8 × 7.2 m around the origin).
constexpr int kWallOrder = -100;
// The counter, its edge, the sink, the water and the tap take orders -90 to -86 in turn, above the
// wall at -100 and the tile lines at -99.
constexpr int kSinkOrder = -90;
// Wider than the camera's 12.8 m, so the wall, tile lines and counter still reach both edges on a
// wider screen.
constexpr float kWideEnough = 20;  // for the widest phones
constexpr Color kTiles = Color::FromRgba8(214, 236, 240);
constexpr Color kTileLine = Color::FromRgba8(190, 218, 224);
constexpr Color kSink = Color::FromRgba8(160, 180, 190);
// An alpha of 150 out of 255 lets the sink show through the water.
constexpr Color kWater = Color::FromRgba8(120, 190, 220, 150);

// The position is relative to `parent`. The kitchen is left at the origin, so the numbers passed
// here are world metres as well.
void WorldSprite(engine::Scene& scene, GameObject* parent, std::string name, engine::Sprite sprite, Vec2 at,
                 Vec2 size, int order) {
    GameObject* object = scene.CreateObject(std::move(name), parent);
    object->transform().SetLocalPosition(at);
    object->AddComponent<engine::SpriteRenderer>(std::move(sprite), size)->sortingOrder = order;
}

engine::Sprite Fill(Color colour) {
    return engine::MakeShapeSprite(engine::ShapeKind::Rectangle, colour);
}

// Tiled wall, a wooden counter with the sink, and a little water in the sink.
void BuildKitchen(engine::Scene& scene) {
    GameObject* kitchen = scene.CreateObject("Kitchen");
    WorldSprite(scene, kitchen, "Wall", Fill(kTiles), {0, 0}, {kWideEnough, 7.4f}, kWallOrder);
    // The lines run from y = 3.2 down to -1.3 in steps of 0.9. A seventh would lie at -2.2, behind
    // the counter, whose top is at -2.1.
    for (int row = 0; row < 6; ++row) {
        WorldSprite(scene, kitchen, "TileLine" + std::to_string(row), Fill(kTileLine),
                    {0, 3.2f - 0.9f * static_cast<float>(row)}, {kWideEnough, 0.05f}, kWallOrder + 1);
    }
    WorldSprite(scene, kitchen, "Counter", Fill(palette::kWood), {0, -2.9f}, {kWideEnough, 1.6f}, kSinkOrder);
    // Sits on the counter's top edge: -2.9 + 1.6 / 2 = -2.1. Move both together.
    WorldSprite(scene, kitchen, "CounterEdge", Fill(palette::kWoodDark), {0, -2.1f}, {kWideEnough, 0.12f},
                kSinkOrder + 1);
    WorldSprite(scene, kitchen, "Sink", ui::RoundedBox(kSink, 0.2f), {0, -1.2f}, {6.4f, 2.2f},
                kSinkOrder + 2);
    // The water spans y from -2.15 to -0.85 and the sink from -2.3 to -0.1, so it stays inside the
    // sink and well below the rim. At the sides it is inset by (6.4 - 5.8) / 2 = 0.3.
    WorldSprite(scene, kitchen, "Water", ui::RoundedBox(kWater, 0.2f), {0, -1.5f}, {5.8f, 1.3f},
                kSinkOrder + 3);
    WorldSprite(scene, kitchen, "Tap", engine::MakeEmojiSprite("🚰"), {3.9f, 0.6f}, {1.1f, 1.1f},
                kSinkOrder + 4);
}

GameObject* Plaque(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size) {
    GameObject* plaque = ui::Element(parent, std::move(name), topLeft, size);
    plaque->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.4f), palette::kPaper);
    return plaque;
}

void BuildTopBar(GameObject& canvas, const BowlCleanAssets& values, BowlCleanGame& game) {
    GameObject* title = Plaque(canvas, "Title", {16, 8}, {300, 52});
    localized::AddLabel(*title, values.title, 30, palette::kWoodDark)->SetBold(true);
    // Centred on a 1280 wide screen: 575 + 130 / 2 = 640.
    GameObject* timer = Plaque(canvas, "Timer", {575, 8}, {130, 52});
    GameObject* clock = ui::Element(*timer, "Clock", {6, 8}, {36, 36});
    ui::AddPicture(*clock, engine::MakeEmojiSprite("⏱️"));
    GameObject* value = ui::Element(*timer, "Value", {44, 0}, {82, 52});
    engine::Text* text = ui::AddLabel(*value, "", 32, palette::kInk);
    text->SetBold(true);
    // The label starts empty and the game is given the pointer, so the time shown is the game's to
    // write.
    game.gameTimer = text;
}

// A hand that rubs left and right over the words, until the first touch.
void BuildHint(GameObject& canvas, const BowlCleanAssets& values) {
    GameObject* hint = ui::Anchored(canvas, "BowlTutorial", {0.5f, 0}, {0, 80}, {720, 110});
    hint->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.3f), Color{1, 0.98f, 0.93f, 0.92f});
    GameObject* hand = ui::Element(*hint, "Hand", {24, 20}, {70, 70});
    ui::AddPicture(*hand, engine::MakeEmojiSprite("👆"));
    auto* rub = hand->AddComponent<UiLoopAnimation>();
    rub->animDir = AnimDir::X;
    // The hand is 70 wide at x = 24, so a swing of 40 to the right ends at 134, just short of the
    // words at 140. A larger swing would cover them.
    rub->offset = 40;
    rub->stepDuration = 0.35f;
    GameObject* words = ui::Element(*hint, "Text", {140, 10}, {560, 90});
    localized::AddLabel(*words, values.hint, 28, palette::kInk)->SetWrap(true);
    hint->AddComponent<BowlTutorial>();
}

// Builds the "bowl cleaned" banner and returns it hidden. Activating it is enough to show it with
// its pop, because the animation is set to run on enable.
GameObject* BuildBanner(GameObject& canvas, const BowlCleanAssets& values) {
    GameObject* banner = ui::Anchored(canvas, "PanelBowlCleaned", {0.5f, 1}, {0, -130}, {460, 96});
    banner->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.3f), palette::kGreen);
    GameObject* words = ui::Element(*banner, "Text", {0, 6}, {460, 52});
    localized::AddLabel(*words, values.banner, 40, Color::White)->SetBold(true);
    GameObject* life = ui::Element(*banner, "Life", {0, 56}, {460, 34});
    ui::AddLabel(*life, "+1 🥣", 26, palette::kCream);
    // The pop grows from this zero scale to the target of 1; at full scale from the start there
    // would be nothing to grow.
    banner->transform().SetLocalScale({0, 0});
    auto* pop = banner->AddComponent<AnimateUI>();
    pop->animType = AnimType::Scale;
    pop->targetScale = {1, 1};
    pop->easeType = engine::Ease::OutBack;
    pop->duration = 0.3f;
    pop->onEnable = true;
    // Hidden after the animation is configured, so that the next activation runs it with these
    // settings.
    banner->SetActive(false);
    return banner;
}

}  // namespace

void BuildBowlCleaningScene(engine::Scene& scene, const GameAssets& assets) {
    const BowlCleanAssets& values = assets.bowl;
    BuildKitchen(scene);

    auto* game = scene.CreateObject("BowlCleanGame")->AddComponent<BowlCleanGame>();
    game->minutes = values.minutes;
    game->inPos = values.inPos;
    game->middle = values.middle;
    game->outPos = values.outPos;
    game->inDur = values.inDur;
    game->outDur = values.outDur;
    game->resultMsg = values.resultMsg;
    // The game gets a template instead of a finished bowl, so no dirty bowl is placed in the scene
    // here.
    game->bowlTemplate = MakeDirtyBowlTemplate(values, ArtAssets::Find(assets.art.stall, "washBowl"));

    GameObject* canvas = ui::MakeCanvas(scene, "Canvas");
    BuildTopBar(*canvas, values, *game);
    BuildHint(*canvas, values);
    // The game keeps the banner's pointer and the banner comes back inactive, so it stays out of
    // sight until it is activated.
    game->panelBowlCleaned = BuildBanner(*canvas, values);
    AddPauseButton(*canvas);

    auto* music = scene.CreateObject("Music")->AddComponent<AudioTrigger>();
    music->index = kLevelMusicTrack;
    music->playMusicOnStart = true;
}

}  // namespace sarvoli
