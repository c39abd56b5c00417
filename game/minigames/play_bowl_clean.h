#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace sarvoli {

class BonusAds;

// The menu's way into bowl cleaning: a question whether to watch a video and play. "Yes" asks the menu's
// BonusAds for the bowl-cleaning video (which opens the game when it has been watched); "No" only closes
// the question.
class PlayBowlClean : public engine::Component {
  public:
    explicit PlayBowlClean(LocalizedText message) : message(std::move(message)) {}

    LocalizedText message;
    engine::WeakRef<BonusAds> bonusAds;  // the scene's, found on the first frame

    void CleanBowl();

  protected:
    void Start() override;
};

}  // namespace sarvoli
