/*
 * Builds the left panel from top to bottom: BuildWidgetsPanel makes the panel and hands it to one
 * builder per group of widgets, each of which places its elements at fixed offsets. The click and
 * slider handlers run long after the build, so they hold weak references to the labels and to the
 * speaker's AudioSource and test them before use. The play button and the volume slider meet in
 * that one AudioSource. The animated fills need no handler, as GalleryFillPulse drives them.
 */
#include "app/gallery_widgets.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "app/gallery_fill_pulse.h"
#include "app/gallery_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace sarvoli::app::gallery {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

constexpr float kPanelWidth = 408;
// What the two margins leave of the panel: 408 - 2 * 12 = 384.
constexpr float kInnerWidth = 384;
constexpr float kMargin = 12;

// A bright three-note chime, made once when the gallery is built.
engine::AudioClipPtr Chime() {
    engine::ChordSettings chord;
    chord.frequencies = {659.25, 830.61, 987.77};
    chord.seconds = 0.6;
    chord.envelope = {.attack = 0.005, .release = 0.2, .decay = 4};
    chord.amplitude = 0.6f;
    return engine::MakeChord("gallery chime", chord);
}

void BuildButtons(Scene& scene, GameObject* panel, GameObject* speaker) {
    engine::Button* play = MakeButton(scene, panel, "PlaySound", {kMargin, 44}, {180, 52}, "Play sound 🔔");
    const engine::WeakRef<engine::AudioSource> source(speaker->GetComponent<engine::AudioSource>());
    // Chime runs once, when the capture is made, and each press plays that same clip, so a press
    // never has to synthesize the sound.
    play->onClick.AddPersistentListener([source, clip = Chime()] {
        if (source) {
            source->PlayOneShot(clip);
        }
    });
    engine::Button* disabled = MakeButton(scene, panel, "Disabled", {204, 44}, {180, 52}, "Disabled",
                                          Color::FromRgba8(120, 120, 120));
    disabled->SetInteractable(false);
}

void BuildSlider(Scene& scene, GameObject* panel, GameObject* speaker) {
    GameObject* object = Element(scene, panel, "Volume", {kMargin, 200}, {250, 28});
    object->AddComponent<engine::Image>(RoundedBox(Color::White), kAccentSoft);
    auto* slider = object->AddComponent<engine::Slider>();
    GameObject* fill = scene.CreateObject("Fill", object);
    auto* fillRect =
        fill->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 0.5f}, Vec2{}, Vec2{});
    fill->AddComponent<engine::Image>(RoundedBox(Color::White), kAccent)->raycastTarget = false;
    GameObject* handle = scene.CreateObject("Handle", object);
    // The anchors cover the slider's full height and the size adds 8 to it: the handle's box is 28
    // wide and 28 + 8 = 36 high, standing out by 4 above and below.
    auto* handleRect = handle->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{0, 1}, Vec2{0.5f, 0.5f},
                                                                   Vec2{}, Vec2{28, 8});
    handle->AddComponent<engine::Image>(engine::MakeShapeSprite(engine::ShapeKind::Circle, Color::White),
                                        kInk);
    slider->fillRect = fillRect;
    slider->handleRect = handleRect;
    engine::Text* value = Label(scene, panel, "VolumeValue", {274, 198}, {120, 32}, "Volume 80 %", 18);
    const engine::WeakRef<engine::Text> label(value);
    const engine::WeakRef<engine::AudioSource> source(speaker->GetComponent<engine::AudioSource>());
    slider->onValueChanged.AddPersistentListener([label, source](float volume) {
        if (label) {
            // Rounding to the nearest whole number matters because 0.8f times 100 need not be
            // exactly 80; cutting off the fraction could show one percent too little.
            label->SetText(fmt::format("Volume {} %", std::lround(volume * 100)));
        }
        if (source) {
            source->SetVolume(volume);
        }
    });
    // No notification means the handler above doesn't run. The label's first text therefore has to
    // agree with this value by hand, and the AudioSource keeps the volume it came with until the
    // slider is moved.
    slider->SetValueWithoutNotify(0.8f);
}

void BuildFills(Scene& scene, GameObject* panel) {
    Picture(scene, panel, "BarTrack", {kMargin, 262}, {230, 26}, RoundedBox(Color::White), kAccentSoft);
    // The fill has the same place and size as the track made before it, so the track shows
    // wherever the fill has not reached.
    engine::Image* bar =
        Picture(scene, panel, "BarFill", {kMargin, 262}, {230, 26}, RoundedBox(Color::White), kAccent);
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->gameObject().AddComponent<GalleryFillPulse>(2.0f);
    engine::Image* star =
        Picture(scene, panel, "StarFill", {260, 244}, {60, 60}, engine::MakeEmojiSprite("⭐"));
    star->preserveAspect = true;
    star->fillMethod = engine::FillMethod::Radial360;
    star->gameObject().AddComponent<GalleryFillPulse>(3.0f);
    engine::SpriteRecipe ring;
    ring.shape = engine::ShapeKind::Ring;
    ring.fill = Color::FromRgba8(80, 160, 120);
    ring.innerRadius = 0.6f;
    engine::Image* timer =
        Picture(scene, panel, "TimerFill", {330, 246}, {56, 56}, engine::MakeShapeSprite(ring));
    timer->fillMethod = engine::FillMethod::Radial360;
    timer->fillClockwise = false;
    timer->gameObject().AddComponent<GalleryFillPulse>(1.5f);
}

// The view carries the ScrollRect, its Content child carries the grid and is what scrolls, and the
// cells are buttons that report to the Picked label above the view.
void BuildEmojiGrid(Scene& scene, GameObject* panel) {
    engine::Text* picked =
        Label(scene, panel, "Picked", {kMargin, 314}, {kInnerWidth, 28}, "Tap an emoji below", 18);
    GameObject* view = Element(scene, panel, "EmojiScroll", {kMargin, 348}, {kInnerWidth, 328});
    view->AddComponent<engine::Image>(RoundedBox(Color::White, 0.05f), Color::FromRgba8(250, 238, 220));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = scene.CreateObject("Content", view);
    // Anchored to the view's top edge across its full width, with the pivot at the top, so the
    // content grows downwards. The height of 600 is only a start, as the fitter replaces it.
    auto* contentRect = content->AddComponent<engine::RectTransform>(Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1},
                                                                     Vec2{}, Vec2{0, 600});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // Four columns fill the width exactly: 12 + 4 * 84 + 3 * 8 + 12 = 384. The 24 emoji make six
    // rows, 12 + 6 * 84 + 5 * 8 + 12 = 568 high, which is more than the view's 328 and so scrolls.
    // A change to one of these numbers has to keep the width sum.
    grid->cellSize = {84, 84};
    grid->spacing = {8, 8};
    grid->padding = {.left = 12, .right = 12, .top = 12, .bottom = 12};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    // The content grows with its rows, so the view scrolls exactly to the last one.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = contentRect;
    constexpr std::array kEmoji{"🍜",       "🥣",        "🍘",    "🥖", "🥠", "🥬", "🍗",    "🥜",
                                "🌶️", "🫙",        "🍵",    "🧃", "🍊",    "👨",    "👩",    "👴",
                                "👵",       "🧑‍🎓", "🧕", "👷",    "😠",    "😋",    "🦹", "💵"};
    const engine::WeakRef<engine::Text> status(picked);
    for (const char* emoji : kEmoji) {
        GameObject* cell = scene.CreateObject(fmt::format("Emoji_{}", emoji), content);
        // No position or size is given, because the grid sets both.
        cell->AddComponent<engine::RectTransform>();
        cell->AddComponent<engine::Image>(RoundedBox(Color::White), Color::White);
        auto* button = cell->AddComponent<engine::Button>();
        Filling(scene, cell, "Picture")
            ->AddComponent<engine::Image>(engine::MakeEmojiSprite(emoji))
            ->preserveAspect = true;
        // The capture turns the emoji into a std::string, which the joining below needs: a literal
        // plus a bare const char* would not compile.
        button->onClick.AddPersistentListener([status, emoji = std::string(emoji)] {
            if (status) {
                status->SetText("You picked " + emoji);
            }
        });
    }
}

}  // namespace

// The speaker must not be null and should already carry its AudioSource, since the builders look
// it up just once. With none found, the button plays nothing and the slider changes only its
// label.
void BuildWidgetsPanel(Scene& scene, GameObject* canvas, GameObject* speaker) {
    GameObject* panel = Element(scene, canvas, "Widgets", {16, 16}, {kPanelWidth, 688});
    panel->AddComponent<engine::Image>(RoundedBox(Color::White, 0.04f), kPanel)->raycastTarget = false;
    Label(scene, panel, "Title", {kMargin, 8}, {kInnerWidth, 30}, "Widgets", 24)->SetBold(true);
    BuildButtons(scene, panel, speaker);
    engine::Text* wrapped = Label(
        scene, panel, "Wrapped", {kMargin, 106}, {kInnerWidth, 86},
        "Texts wrap inside their box and keep emoji inline: a bowl of Mirot 🍜 with chilli 🌶️ and "
        "crackers 🍘 costs 15 K 🪙.",
        18);
    wrapped->alignment = engine::TextAlign::TopLeft;
    BuildSlider(scene, panel, speaker);
    BuildFills(scene, panel);
    BuildEmojiGrid(scene, panel);
}

}  // namespace sarvoli::app::gallery
