/*
 * Empties the object's Image, then tweens its fill amount up to 1 and back without end, with
 * seconds_ as the tween's length; an object without an Image is left alone.
 */
#include "app/gallery_fill_pulse.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace sarvoli::app {

void GalleryFillPulse::Start() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    image->SetFillAmount(0);
    world()
        .Module<engine::TweenManager>()
        .To(*image, &engine::Image::FillAmount, &engine::Image::SetFillAmount, 1.0f, seconds_)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace sarvoli::app
