#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace sarvoli {

class TutorialsSequence;

// A next button inside a tutorial panel: forwards to the scene's tutorial sequence.
class TutorialNextOverride : public engine::Component {
  public:
    engine::WeakRef<TutorialsSequence> tutSequence;

    void ShowNext();

  protected:
    void OnEnable() override;
};

}  // namespace sarvoli
