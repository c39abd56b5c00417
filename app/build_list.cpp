#include "app/build_list.h"

#include "app/gallery.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sarvoli::app {
namespace {

using engine::Color;
using engine::Vec2;

// Until the game's own scenes take over the build list: the game's name on a warm background.
engine::SceneDefinition StartScene() {
    return {"Start", [](engine::Scene& scene) {
                engine::GameObject* canvas = scene.CreateObject("Canvas");
                canvas->AddComponent<engine::RectTransform>();
                canvas->AddComponent<engine::Canvas>();
                engine::GameObject* background = scene.CreateObject("Background", canvas);
                background->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0.5f, 0.5f},
                                                                Vec2{}, Vec2{});
                background->AddComponent<engine::Image>(nullptr, Color::FromRgba8(250, 236, 210));
                engine::GameObject* title = scene.CreateObject("Title", canvas);
                title->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0.5f, 0.5f}, Vec2{},
                                                           Vec2{});
                auto* text =
                    title->AddComponent<engine::Text>("Sarvoli 🍜", 120, Color::FromRgba8(110, 60, 30));
                text->SetBold(true);
            }};
}

}  // namespace

BuildList MakeBuildList(const Options& options) {
    if (options.gallery) {
        return {MakeGalleryScene()};
    }
    return {StartScene()};
}

}  // namespace sarvoli::app
