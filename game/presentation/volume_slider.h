#pragma once

#include "engine/ui/persistent_event.h"
#include "engine/ui/slider.h"

namespace sarvoli {

// A slider that also says when the finger that moved it lets go, so a volume can be heard once it is set
// rather than at every step of the drag.
class VolumeSlider : public engine::Slider {
  public:
    engine::PersistentEvent<> onRelease;

    void OnEndDrag(const engine::PointerEvent& pointer) override;
};

}  // namespace sarvoli
