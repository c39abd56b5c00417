#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/ui/layout_hash.h"

namespace engine {

// Base of the layout components (groups, fitters, element overrides). Their settings are plain fields;
// while enabled they are watched by the UiSystem, which lays out again when a setting (or, for groups, the
// set of laid-out children) changes.
class LayoutComponent : public Component {
  public:
    // Whether the watched settings differ from the last call; remembers the current ones.
    bool TakeSettingsChange();

  protected:
    virtual void HashSettings(LayoutHash& hash) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::size_t lastHash_ = 0;
};

}  // namespace engine
