#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace sarvoli {

class GameStates;

// The result screen's offer to double the level's money for a rewarded video. The button is usable once
// the wait between videos is over; while it is not, its label says how many minutes are left. It is
// used once: asking for the video makes it unusable for good, and a level that earned nothing (or lost
// money) is not offered the video at all.
class DoubleMoneyBonus : public engine::Component {
  public:
    struct Wiring {
        LocalizedText ask;       // the confirmation question
        LocalizedText message;   // the start of the message after the reward
        LocalizedText waitText;  // "x" stands for the minutes left
        engine::Button* thisButton = nullptr;
        engine::Text* label = nullptr;
        GameStates* gameStates = nullptr;  // empty: the level's, found on the first frame
    };

    explicit DoubleMoneyBonus(Wiring wiring);

    LocalizedText ask;
    LocalizedText message;
    LocalizedText waitText;
    int earnedMoney = 0;  // thousands, taken when the video is asked for

    void AskToPlayAds();
    void PlayRewardAds();
    void DoubleMoneySuccess();

  protected:
    void Start() override;
    void Update() override;

  private:
    bool Offered() const;
    bool AdWaitOver() const;
    void SetButtonState(bool usable);

    engine::WeakRef<engine::Button> thisButton;
    engine::WeakRef<engine::Text> label_;
    engine::WeakRef<GameStates> gameStates;
    bool videoShown_ = false;
};

}  // namespace sarvoli
