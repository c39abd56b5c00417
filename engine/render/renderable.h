#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_projection.h"

namespace engine {

// A component the Renderer draws among the world sprites (sprite renderers, particle emitters). While it is
// enabled on an active object it sits in the Renderer's registry, so a frame never walks the object tree.
// Lower sorting orders are drawn first (further back); equal orders keep the order the components were
// created in.
class Renderable : public Component {
  public:
    int sortingOrder = 0;

    // Increases with every renderable created: the tie-break between equal sorting orders.
    std::uint64_t CreationIndex() const { return creationIndex_; }

    // Appends this component's commands in screen pixels.
    virtual void AppendDrawCommands(std::vector<DrawCommand>& commands,
                                    const ScreenProjection& projection) const = 0;

  protected:
    Renderable();

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class Renderer;

    std::uint64_t creationIndex_;
    std::size_t registrySlot_ = 0;  // index in the Renderer's registry while registered
};

}  // namespace engine
