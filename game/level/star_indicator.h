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

// The star bar of the top bar: it fills with the money earned against the last star threshold, carries a
// mark at each threshold, and glows (once, with its own sound) when the money passes the last one.
class StarIndicator : public engine::Component {
  public:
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

  protected:
    void Start() override;
    void Update() override;

  private:
    void PlaceMarks();

    engine::WeakRef<engine::AudioSource> sound_;
};

}  // namespace sarvoli
