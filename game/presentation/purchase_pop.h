#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace sarvoli {

// The flourish of a purchase delivered while its button is on screen: the button springs from a little
// smaller past its size and settles back, and a ring of sparkles flies out around it and fades. Nothing in
// it is random, so a seeded run draws the same numbers with or without it. With reduced motion the button
// keeps its size and the sparkles only fade where they stand.
class PurchasePop : public engine::Component {
  public:
    static constexpr float kStartScale = 0.7f;
    float seconds = 0.5f;
    float radius = 70;  // canvas units the sparkles fly out
    engine::Color sparkleColor = engine::Color::FromRgba8(255, 206, 64);

    // Starts the flourish again from its beginning.
    void Play();
    bool Playing() const;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void MakeSparkles();
    void PlaceSparkles(float t) const;
    void Settle();

    engine::Tween pop_;
    std::vector<engine::WeakRef<engine::Image>> sparkles_;
    double startedAt_ = 0;
    bool playing_ = false;
    bool still_ = false;
};

// Plays the flourish on `target` when it is on screen; a hidden or missing target gets none.
void PopPurchase(engine::GameObject* target);

}  // namespace sarvoli
