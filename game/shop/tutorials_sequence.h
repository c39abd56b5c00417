#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// A first-time tutorial: panels shown one after the other, moved on with a next button or skipped. The
// level's tutorial counts as done once both `gameTutsDone` and `comboExplain` are set in the progress
// store; the menu's once `menuTutsDone` is set, and it then shows the menu's navigation bar. The flags
// are saved with the rest of the progress at the next save point.
class TutorialsSequence : public engine::Component {
  public:
    std::vector<engine::WeakRef<engine::GameObject>> tutsPanel;
    engine::WeakRef<engine::GameObject> navigationBar;  // may be absent
    int index = 0;  // the next panel to show; its scene value is where the tutorial starts
    bool isGameplayTut = false;
    int startIndex = 0;

    // The number of the panel just shown, or the panel count when skipping; shared by every sequence.
    static engine::Event<int> tutorialStep;

    void ShowNext();
    void SkipTut();
    void ReplayTut();
    void ClearTuts();

    bool IsDone() const;

  protected:
    void Start() override;

  private:
    int PanelCount() const { return static_cast<int>(tutsPanel.size()); }
    void ShowPanel(int number);
    void Finish();
};

}  // namespace sarvoli
