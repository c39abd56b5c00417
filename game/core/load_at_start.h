#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"

namespace sarvoli {

class LevelManager;
class ProgressManager;

// In the persistent scene: once the services have had their first frame, loads the save and opens the
// first content scene (the title screen, unless a designer asked for another).
class LoadAtStart : public engine::Component {
  public:
    // `beforeOpening` (may be empty) runs once the save is applied, just before the first scene opens.
    LoadAtStart(ProgressManager& progress, LevelManager& levels, std::string firstScene,
                std::function<void(ProgressManager&)> beforeOpening = {})
        : progress_(&progress),
          levels_(&levels),
          firstScene_(std::move(firstScene)),
          beforeOpening_(std::move(beforeOpening)) {}

  protected:
    void Start() override;

  private:
    engine::Routine LoadThenOpenFirstScene();

    ProgressManager* progress_;
    LevelManager* levels_;
    std::string firstScene_;
    std::function<void(ProgressManager&)> beforeOpening_;
};

}  // namespace sarvoli
