#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class Text;
}

namespace sarvoli {

// What the result screen says about the targets: under each star's socket the money the star needs, and
// under the earnings how far the next star was, or that all three were won. Filled in each time the result
// screen opens, from the level's thresholds and its money.
class ResultTargets : public engine::Component {
  public:
    struct Wiring {
        std::array<engine::Text*, 3> thresholds{};
        engine::Text* nextStar = nullptr;
        LocalizedText nextStarText;  // "{N}" the money still missing, "{S}" the star's number
        LocalizedText allStarsText;
    };

    explicit ResultTargets(Wiring wiring);

    // "150 K"
    static std::string ThresholdText(float threshold);
    // The line under the earnings for `money` against `turnover`, in the language `language`.
    static std::string NextStarLine(float money, const std::array<float, 3>& turnover,
                                    const LocalizedText& nextStarText, const LocalizedText& allStarsText,
                                    int language);

  protected:
    void OnEnable() override;

  private:
    std::array<engine::WeakRef<engine::Text>, 3> thresholds_;
    engine::WeakRef<engine::Text> nextStar_;
    LocalizedText nextStarText_;
    LocalizedText allStarsText_;
};

}  // namespace sarvoli
