#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace sarvoli {

// Points at what a tutorial page names: while the page shows, an arrow stands over the named element of
// the level's screen (under it, for an element in the top half of the screen), and the page moves aside
// when it would cover that element, so the page's words and the thing they name are seen together. Sits
// on the page; the target is a path from a root object of the page's scene ("Canvas/CounterPanel/...").
class TutorialPointer : public engine::Component {
  public:
    static constexpr float kGap = 6;  // pixels between the arrow and its target

    std::string target;
    engine::RectTransform* arrow = nullptr;  // a child of the page, placed outside its card
    // Shown over the target while the page points at it, for a thing not on the screen yet (the customer
    // to come); may be empty.
    engine::RectTransform* standIn = nullptr;
    engine::Sprite pointsDown;
    engine::Sprite pointsUp;

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    const engine::RectTransform* Target() const;
    void MovePageAside(const engine::RectTransform& target);
};

}  // namespace sarvoli
