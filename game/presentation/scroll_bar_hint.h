#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace sarvoli {

// Shows that a vertical scroll view holds more than it shows: a thumb on a track beside the view, as long
// as the part in sight and where that part lies. The track hides when everything is in sight.
class ScrollBarHint : public engine::Component {
  public:
    engine::WeakRef<engine::ScrollRect> scroll;
    engine::WeakRef<engine::RectTransform> track;
    engine::WeakRef<engine::RectTransform> thumb;

  protected:
    void LateUpdate() override;
};

}  // namespace sarvoli
