/*
 * Defines the gallery scene as a name and the function that fills it. The world objects are made
 * first, then the canvas with its captions and panels. Two objects link the parts: the speaker is
 * passed to the widgets panel, and the wheel that the world builder returns is turned by a button
 * on the canvas.
 */
#include "app/gallery.h"

#include "app/gallery_easing.h"
#include "app/gallery_layout.h"
#include "app/gallery_touch.h"
#include "app/gallery_wheel.h"
#include "app/gallery_widgets.h"
#include "app/gallery_world.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sarvoli::app {
namespace {

using engine::GameObject;

void BuildGallery(engine::Scene& scene) {
    GameObject* wheel = gallery::BuildWorld(scene);
    GameObject* speaker = scene.CreateObject("Speaker");
    // Keeps the source silent when the scene starts.
    speaker->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* title = gallery::Label(scene, canvas, "Title", {440, 12}, {400, 40}, "Sarvoli engine gallery", 26);
    title->alignment = engine::TextAlign::Center;
    title->SetBold(true);
    gallery::Label(scene, canvas, "SpritesCaption", {440, 52}, {400, 24},
                   "Sprites: emoji, shapes, text, pictures", 15)
        ->alignment = engine::TextAlign::Center;
    gallery::BuildWidgetsPanel(scene, canvas, speaker);
    gallery::BuildEasingPanel(scene, canvas);
    gallery::BuildTouchToy(scene, canvas);
    engine::Button* spin = gallery::MakeButton(scene, canvas, "Spin", {560, 640}, {160, 52}, "Spin 🎡");
    // The handler holds the wheel weakly, so a tap after the wheel is destroyed does nothing
    // instead of calling a dead object.
    const engine::WeakRef<GalleryWheel> spinner(wheel->GetComponent<GalleryWheel>());
    spin->onClick.AddPersistentListener([spinner] {
        if (spinner) {
            spinner->Spin();
        }
    });
}

}  // namespace

engine::SceneDefinition MakeGalleryScene() {
    return {"Gallery", BuildGallery};
}

}  // namespace sarvoli::app
