#include "game/scenes/dirty_bowl_template.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "game/core/accessibility.h"
#include "game/minigames/touch_clean.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The bowl stands in front of the sink (sorting orders below 0); the dirt lies on it and the bubbles
// rise in front of both.
constexpr int kBowlOrder = 10;
constexpr int kDirtOrder = 11;
constexpr int kBubbleOrder = 20;
constexpr Vec2 kBowlSize{3.2f, 3.2f};
// The dirt covers the inside of the drawn bowl, which is seen from a little above.
constexpr Vec2 kDirtPosition{0, 0.15f};
constexpr Vec2 kDirtSize{2.5f, 0.82f};
constexpr Vec2 kBarPosition{0, -1.9f};
constexpr Vec2 kBubblesPosition{0, 0.2f};
constexpr Color kDirt = Color::FromRgba8(120, 82, 40);
constexpr Color kBarTrack = Color::FromRgba8(255, 246, 230, 230);

GameObject* Child(GameObject& parent, std::string name, Vec2 position) {
    GameObject* child = parent.scene()->CreateObject(std::move(name), &parent);
    child->transform().SetLocalPosition(position);
    return child;
}

// A short wet scrub: filtered noise with a quick fade, played again at every change of direction.
engine::AudioClipPtr RubSound() {
    // Made on the first call and shared by all bowls after that. The fixed seed gives the same
    // noise on each run.
    static const engine::AudioClipPtr clip = [] {
        engine::NoiseSettings scrub;
        scrub.seconds = 0.14;
        scrub.seed = 7;
        scrub.lowPass = 2400;
        scrub.envelope = {.attack = 0.01, .release = 0.06, .decay = 5};
        scrub.amplitude = 0.35f;
        return engine::MakeNoise("bowl rub", scrub);
    }();
    return clip;
}

engine::SpriteRenderer* AddDirt(GameObject& root) {
    GameObject* dirt = Child(root, "Dirt", kDirtPosition);
    // The ellipse is white and gets its brown from the renderer's colour. That colour's alpha can
    // then fade the dirt without touching the sprite.
    auto* renderer = dirt->AddComponent<engine::SpriteRenderer>(
        engine::MakeShapeSprite(engine::ShapeKind::Ellipse, Color::White), kDirtSize);
    renderer->color = kDirt;
    renderer->sortingOrder = kDirtOrder;
    return renderer;
}

// The bar below the bowl: full while the bowl is dirty, empty when it is clean.
engine::Image* AddCleanBar(GameObject& root) {
    GameObject* canvas = Child(root, TouchClean::kCanvasName, kBarPosition);
    canvas->AddComponent<engine::RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{},
                                                Vec2{240, 34});
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    // At a hundredth of its size the 240 by 34 canvas is 2.4 by 0.34 in the scene, narrower than
    // the 3.2 wide bowl above it.
    canvas->transform().SetLocalScale({0.01f, 0.01f});
    GameObject* sponge = ui::Anchored(*canvas, "Sponge", {0, 0.5f}, {17, 0}, {34, 34});
    ui::AddPicture(*sponge, engine::MakeEmojiSprite("🧽"));
    // Moved 20 to the right, the frame covers -78 to 118 of the canvas's -120 to 120 and leaves
    // the left end to the sponge.
    GameObject* frame = ui::Anchored(*canvas, "Frame", {0.5f, 0.5f}, {20, 0}, {196, 24});
    ui::AddPicture(*frame, ui::RoundedBox(Color::White, 0.5f), kBarTrack)->preserveAspect = false;
    GameObject* fill = ui::Filling(*frame, "Bar", 3);
    // The fill has the dirt's own brown, so the bar reads as the amount of dirt left.
    engine::Image* bar = ui::AddPicture(*fill, ui::RoundedBox(Color::White, 0.5f), kDirt);
    bar->preserveAspect = false;
    bar->fillMethod = engine::FillMethod::Horizontal;
    // Hiding the canvas hides the sponge, frame and fill together. The returned fill stays valid
    // while it is hidden.
    canvas->SetActive(false);
    return bar;
}

// Bubbles that rise and swell while the bowl is rubbed. With reduced motion they still tell the player the
// rubbing works, but each stays where it forms, at its size, and fades there.
void AddBubbles(GameObject& root, float rate) {
    GameObject* object = Child(root, "Bubbles", kBubblesPosition);
    auto* bubbles = object->AddComponent<engine::ParticleEmitter>();
    bubbles->sortingOrder = kBubbleOrder;
    // Emission is off but its rate is already set, so switching it on is enough to start the
    // bubbles.
    bubbles->emission = {.enabled = false, .rateOverTime = rate};
    // With a longest life of 1.4 seconds, up to 42 bubbles a second stay under this cap (42 x 1.4
    // = 58.8); a higher rate may reach it.
    bubbles->maxParticles = 60;
    bubbles->lifetime = {0.8f, 1.4f};
    bubbles->directionDegrees = 90;
    bubbles->coneDegrees = 140;
    bubbles->spawnArea = {2.2f, 0.6f};
    bubbles->startSize = {0.22f, 0.5f};
    const bool still = Accessibility::Read(root.world().application().Settings()).reducedMotion;
    // Speed, gravity and growth must all be neutral for a still bubble: with gravity left on, one
    // that starts at rest would drift upwards. The fade to a transparent end colour applies in
    // both modes.
    bubbles->startSpeed =
        still ? engine::ParticleEmitter::Range{0, 0} : engine::ParticleEmitter::Range{0.5f, 1.3f};
    bubbles->gravity = still ? Vec2{} : Vec2{0, 0.4f};
    bubbles->endSizeFactor = still ? 1 : 1.3f;
    bubbles->endColor = {1, 1, 1, 0};
    bubbles->sprites = {engine::MakeEmojiSprite("🫧")};
}

void BuildDirtyBowl(GameObject& root, float bubbleRate, const engine::Sprite& picture) {
    root.SetName("DirtyBowl");
    auto* bowl = root.AddComponent<engine::SpriteRenderer>(picture, kBowlSize);
    bowl->preserveAspect = true;
    bowl->sortingOrder = kBowlOrder;
    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->SetClip(RubSound());
    sound->SetPlayOnAwake(false);
    auto* clean = root.AddComponent<TouchClean>();
    clean->dirtyBowl = AddDirt(root);
    clean->cleanBar = AddCleanBar(root);
    AddBubbles(root, bubbleRate);
}

}  // namespace

engine::Template MakeDirtyBowlTemplate(const BowlCleanAssets& assets, engine::Sprite bowl) {
    return {"DirtyBowl", false,
            [rate = assets.bubbleRate, bowl](GameObject& root) { BuildDirtyBowl(root, rate, bowl); }};
}

}  // namespace sarvoli
