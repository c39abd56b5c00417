#pragma once

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/notice_manager.h"

namespace sarvoli::testkit {

// A notice manager whose message panel is a bare object with a text, and whose question dialog is a text
// with a yes and a no button, so that a test can read what the player is shown and answer it.
class NoticeProbe {
  public:
    explicit NoticeProbe(engine::World& world) : root_(world.CreateObject("NoticeManager")) {
        panel_ = world.CreateObject("Notice", root_);
        text_ = panel_->AddComponent<engine::Text>();
        NoticeManager::Wiring wiring;
        wiring.notice = panel_;
        wiring.noticeText = text_;
        wiring.dialogBox = world.CreateObject("DialogBox", root_);
        wiring.dialogText = dialogText_ = wiring.dialogBox->AddComponent<engine::Text>();
        wiring.yes = yes_ = world.CreateObject("Yes", wiring.dialogBox)->AddComponent<engine::Button>();
        wiring.no = no_ = world.CreateObject("No", wiring.dialogBox)->AddComponent<engine::Button>();
        manager_ = root_->AddComponent<NoticeManager>(wiring);
    }

    NoticeManager& manager() const { return *manager_; }
    engine::GameObject& object() const { return *root_; }
    bool Showing() const { return panel_->ActiveSelf(); }
    const std::string& Text() const { return text_->GetText(); }
    // The player closes the message.
    void Dismiss() { manager_->HideMessage(); }

    bool Asking() const { return dialogText_->gameObject().ActiveSelf(); }
    const std::string& Question() const { return dialogText_->GetText(); }
    // The player answers the question.
    void Answer(bool yes) { (yes ? yes_ : no_)->Press(); }

  private:
    engine::GameObject* root_;
    engine::GameObject* panel_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Text* dialogText_ = nullptr;
    engine::Button* yes_ = nullptr;
    engine::Button* no_ = nullptr;
    NoticeManager* manager_ = nullptr;
};

}  // namespace sarvoli::testkit
