/*
 * Shows its fixed text through the session's notice manager at start, or nothing without one.
 */
#include "game/cloud/sign_in_failed_message.h"

#include "game/core/notice_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void SignInFailedMessage::Start() {
    if (NoticeManager* notices = SessionOf(world()).notices.Get()) {
        notices->ShowMessage(kText);
    }
}

}  // namespace sarvoli
