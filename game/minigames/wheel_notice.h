#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/render/sprite.h"
#include "game/core/localized_text.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace sarvoli {

// The bonus stage's announcement once the wheel has paid: a heading, the prize's picture and amount with
// the prize sound, or the no-luck heading alone with its own sound. Hidden until then.
class WheelNotice : public engine::Component {
  public:
    engine::WeakRef<engine::Text> bonusDescription;
    engine::WeakRef<engine::Text> bonusAmountText;
    engine::WeakRef<engine::Image> bonusImage;
    engine::WeakRef<engine::GameObject> bonusNotice;
    LocalizedText noticeLang;                       // the heading over a prize
    LocalizedText noLuck;                           // the heading when the wheel paid nothing
    std::array<engine::AudioClipPtr, 2> audioLibs;  // the prize sound, then the no-prize sound
    engine::WeakRef<engine::AudioSource> audioSource;

    // `amount` is the text shown under the picture ("3", "50k").
    void ShowNotice(const std::string& amount, const engine::Sprite& image);
    void ShowNoticeNoBonus();

  protected:
    void Start() override;

  private:
    void PlayOnce(const engine::AudioClipPtr& clip);
    void SetTexts(const LocalizedText& heading, const std::string& amount);
};

}  // namespace sarvoli
