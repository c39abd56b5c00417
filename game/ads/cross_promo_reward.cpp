/*
 * Pays into the progress store if there is one, and hides the control's object either way;
 * CrossPanel calls it after opening a store page.
 */
#include "game/ads/cross_promo_reward.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/model/saturating.h"
#include "game/session/session.h"

namespace sarvoli {

void CrossPromoReward::ClaimReward() {
    if (ProgressManager* progress = SessionOf(world()).ChangeProgress()) {
        progress->token = SaturatingAdd(progress->token, numReward);
    }
    gameObject().SetActive(false);
}

}  // namespace sarvoli
