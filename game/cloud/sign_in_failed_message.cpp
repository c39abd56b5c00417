#include "game/cloud/sign_in_failed_message.h"

#include "game/core/notice_manager.h"

namespace sarvoli {

void SignInFailedMessage::Start() {
    if (NoticeManager* notices = NoticeManager::instance) {
        notices->ShowMessage(kText);
    }
}

}  // namespace sarvoli
