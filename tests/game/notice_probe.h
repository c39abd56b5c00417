#pragma once

#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/notice_manager.h"

namespace sarvoli::testkit {

// A notice manager whose message panel is a bare object with a text, so that a test can read what the
// player is shown.
class NoticeProbe {
  public:
    explicit NoticeProbe(engine::World& world) : root_(world.CreateObject("NoticeManager")) {
        panel_ = world.CreateObject("Notice", root_);
        text_ = panel_->AddComponent<engine::Text>();
        NoticeManager::Wiring wiring;
        wiring.notice = panel_;
        wiring.noticeText = text_;
        manager_ = root_->AddComponent<NoticeManager>(wiring);
    }

    NoticeManager& manager() const { return *manager_; }
    engine::GameObject& object() const { return *root_; }
    bool Showing() const { return panel_->ActiveSelf(); }
    const std::string& Text() const { return text_->GetText(); }
    // The player closes the message.
    void Dismiss() { manager_->HideMessage(); }

  private:
    engine::GameObject* root_;
    engine::GameObject* panel_ = nullptr;
    engine::Text* text_ = nullptr;
    NoticeManager* manager_ = nullptr;
};

}  // namespace sarvoli::testkit
