#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class AudioSource;
}

namespace sarvoli {

class AnimateUI;

// The combo banner: while a combo runs it slides in and its own music replaces the level's; when the
// combo ends it slides out and the level music starts again from its beginning.
class ComboPanel : public engine::Component {
  public:
    ComboPanel(AnimateUI* animUI, engine::AudioSource* music);

    engine::WeakRef<AnimateUI> animUI;
    engine::WeakRef<engine::AudioSource> music;

    void TransitionIn();
    void TransitionOut();
};

}  // namespace sarvoli
