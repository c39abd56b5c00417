#pragma once

#include <string>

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
// the wait between videos is over; while it is not, its label says how many minutes are left, and once it
// is, the label is the offer again. A video paid out is the level's one: the button stays unusable. A
// video that ends without paying (closed early, or it could not be shown) gives the offer back. A level
// that earned nothing (or lost money) is not offered the video at all.
class DoubleMoneyBonus : public engine::Component {
  public:
    struct Wiring {
        LocalizedText ask;       // the confirmation question
        LocalizedText message;   // the start of the message after the reward
        LocalizedText waitText;  // "x" stands for the minutes left
        engine::Button* thisButton = nullptr;
        engine::Text* label = nullptr;     // the button's caption, the offer as built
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
    void OnDestroy() override;

  private:
    bool Offered() const;
    bool AdWaitOver() const;
    void SetButtonState(bool usable);
    // `waitText` with the whole minutes until the next video in place of the x.
    std::string WaitText() const;
    void WatchForAnUnpaidEnd(bool watch);
    void OnAdEndedUnpaid();

    engine::WeakRef<engine::Button> thisButton;
    engine::WeakRef<engine::Text> label_;
    std::string offerText_;
    engine::WeakRef<GameStates> gameStates;
    bool videoShown_ = false;  // asked for and not yet ended unpaid
    bool watchingForUnpaidEnd_ = false;
};

}  // namespace sarvoli
