#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

struct UiNode;

// Something a canvas draws: an image or a text. Its drawn colour is `color` × the state tint of the button
// or slider that uses it as its target (kept apart so colour tweens and press tints do not overwrite each
// other), with the alpha multiplied by the enclosing canvas groups. A raycast target takes fingers: it is
// what buttons, sliders and scroll views are hit through, and it hides what lies under it.
class Graphic : public Component {
  public:
    Color color = Color::White;
    bool raycastTarget = true;

    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // color × state tint, alpha × `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    // Appends this graphic's draw command, placed by its element's node.
    virtual void AppendDrawCommands(const UiNode& node, std::vector<DrawCommand>& commands) const = 0;

  private:
    Color stateTint_ = Color::White;
};

}  // namespace engine
