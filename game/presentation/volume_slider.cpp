/*
 * Lets the base slider finish its drag before telling the listeners of onRelease.
 */
#include "game/presentation/volume_slider.h"

namespace sarvoli {

void VolumeSlider::OnEndDrag(const engine::PointerEvent& pointer) {
    engine::Slider::OnEndDrag(pointer);
    onRelease.Invoke();
}

}  // namespace sarvoli
