/*
 * Shows one fixed notice when the component starts, or nothing without a NoticeManager.
 */
#include "game/cloud/test_message.h"

#include "game/core/notice_manager.h"

namespace sarvoli {

void TestMessage::Start() {
    if (NoticeManager* notices = NoticeManager::instance) {
        notices->ShowMessage(kText);
    }
}

}  // namespace sarvoli
