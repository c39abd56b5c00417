#pragma once

#include "engine/core/component.h"
#include "engine/core/description.h"

namespace sarvoli {

// The stand under one counter slot. A slot the player has not bought (its number, counted from 1, above the
// player's bowl count) hides its stand on the first frame.
class TatakanScript : public engine::Component {
  public:
    explicit TatakanScript(int mirotNth = 1) : mirotNth(mirotNth) {}

    int mirotNth;  // the slot's number, counted from 1

    void Describe(engine::Description& description) const override;

  protected:
    void Start() override;
};

}  // namespace sarvoli
