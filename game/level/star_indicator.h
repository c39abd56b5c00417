#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace sarvoli {

class GameStates;

// The star bar of the top bar: it fills with the money earned, carries a star at each threshold where it
// falls on the bar (the bar runs a quarter past the last one, so the third star stands inside it), lights a
// star while the money has reached its threshold, and glows (once, with its own sound) when the third
// star lights.
class StarIndicator : public engine::Component {
  public:
    // The bar's whole length in money, as a multiple of the last threshold.
    static constexpr float kBarOverLastStar = 1.25f;

    struct Wiring {
        std::array<engine::RectTransform*, 3> stars{};
        engine::Image* bar = nullptr;
        engine::GameObject* shine = nullptr;
        engine::AudioSource* sound = nullptr;  // the bar's own sound, played with the glow
    };

    explicit StarIndicator(Wiring wiring);

    std::array<float, 3> turnover{};
    std::array<engine::WeakRef<engine::RectTransform>, 3> stars;
    engine::WeakRef<engine::Image> bar;
    engine::WeakRef<engine::GameObject> shine;
    float barLength = 0;
    engine::WeakRef<engine::RectTransform> myRT;
    float currentMoney = 0;
    engine::WeakRef<GameStates> gameStates;
    bool achieveMax = false;
    std::array<bool, 3> lit{};  // the stars whose threshold the money has reached

  protected:
    void Start() override;
    // After every Update of the frame, so a star lights on the frame its money came in.
    void LateUpdate() override;

  private:
    float BarMoney() const { return turnover[2] * kBarOverLastStar; }
    void PlaceMarks();
    void LightStars();

    std::array<engine::WeakRef<engine::Image>, 3> pictures_;
    engine::WeakRef<engine::AudioSource> sound_;
};

}  // namespace sarvoli
