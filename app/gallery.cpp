#include "app/gallery.h"

namespace sarvoli::app {

engine::SceneDefinition MakeGalleryScene() {
    return {"Gallery", [](engine::Scene&) {}};
}

}  // namespace sarvoli::app
