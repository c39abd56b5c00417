#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class Text;
}

namespace sarvoli {

// The ready sign's count: 3, 2, 1 over the count-down's seconds of scaled time, then the go word for a
// moment before the sign hides itself. It starts again whenever the sign is shown.
class ReadyCountdown : public engine::Component {
  public:
    ReadyCountdown(engine::Text* number, LocalizedText goWord, double seconds = 3);

    static constexpr double kGoSeconds = 0.7;  // how long the go word stays

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void ShowCount();

    engine::WeakRef<engine::Text> number_;
    LocalizedText goWord_;
    double seconds_;
    double elapsed_ = 0;
};

}  // namespace sarvoli
