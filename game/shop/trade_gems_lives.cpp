/*
 * Takes one gem and adds one life when the store holds a gem, then reports success or failure as a
 * notice; without a progress store it does nothing and shows no message.
 */
#include "game/shop/trade_gems_lives.h"

#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/model/saturating.h"
#include "game/session/session.h"

namespace sarvoli {

void TradeGemsLives::GetLives() {
    ProgressManager* progress = SessionOf(world()).ChangeProgress();
    if (!progress) {
        return;
    }
    // Kept from before the payment: spending the last gem leaves the count at 0, and the message
    // must still report success.
    const bool affordable = progress->token > 0;
    if (affordable) {
        progress->token -= 1;
        progress->lives = SaturatingAdd(progress->lives, 1);
    }
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        notices->ShowMessage(Localized(SessionOf(world()), affordable ? successString : failString));
    }
}

}  // namespace sarvoli
