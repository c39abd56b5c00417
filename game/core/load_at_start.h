#pragma once

#include "engine/core/component.h"

namespace sarvoli {

class LevelManager;
class ProgressManager;

// In the persistent scene: once the services have had their first frame, loads the save and opens the
// title screen.
class LoadAtStart : public engine::Component {
  public:
    LoadAtStart(ProgressManager& progress, LevelManager& levels) : progress_(&progress), levels_(&levels) {}

  protected:
    void Start() override;

  private:
    engine::Routine LoadThenOpenTitle();

    ProgressManager* progress_;
    LevelManager* levels_;
};

}  // namespace sarvoli
