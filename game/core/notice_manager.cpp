/*
 * Puts messages, questions and the pause screen on the wired widgets and lets the buttons' click
 * listeners carry the flow on. A pooled message goes up at once if the panel is free and the scene
 * is not the gameplay one; otherwise it waits in a queue, which moves on by a press of the message
 * button or by arrival on the title or menu screen. The dialog rewires its buttons for each
 * question, whereas listeners on the message button add up until something clears them. Any widget
 * pointer may be null, and the step that needs it is then skipped.
 */
#include "game/core/notice_manager.h"

#include <initializer_list>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/extensions.h"
#include "game/core/level_manager.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetActive(engine::Button* button, bool active) {
    if (button) {
        button->gameObject().SetActive(active);
    }
}

void ClearListeners(engine::Button* button) {
    if (button) {
        button->onClick.RemoveAllListeners();
    }
}

// Calling an empty std::function throws, so an empty action is never registered.
void AddListener(engine::Button* button, const NoticeManager::Action& action) {
    if (button && action) {
        button->onClick.AddListener(action);
    }
}

// A pause screen button shown only when it has something to do; it closes the screen before it acts.
void ShowPauseChoice(engine::Button* button, const NoticeManager::Action& action,
                     const NoticeManager::Action& close) {
    // Cleared even when there is no new action, so that a hidden button keeps none from an earlier
    // pause.
    ClearListeners(button);
    SetActive(button, static_cast<bool>(action));
    if (action) {
        AddListener(button, close);
        AddListener(button, action);
    }
}

void SetLabel(engine::Button* button, const std::string& label) {
    if (!button) {
        return;
    }
    if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true)) {
        text->SetText(label);
    }
}

// The dialog's buttons that are shown stand side by side, centred under the question, a button step apart.
void CentreShownButtons(const NoticeManager::Wiring& wiring) {
    std::vector<engine::RectTransform*> shown;
    for (engine::Button* button : {wiring.yes, wiring.no, wiring.custom}) {
        if (button && button->gameObject().ActiveSelf()) {
            if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>()) {
                shown.push_back(rect);
            }
        }
    }
    if (shown.empty()) {
        return;
    }
    // Half the row's width to the left of the centre: with a step of 100, two buttons stand at -50
    // and 50, three at -100, 0 and 100.
    float x = -wiring.buttonStep * static_cast<float>(shown.size() - 1) / 2;
    for (engine::RectTransform* rect : shown) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        x += wiring.buttonStep;
    }
}

void Refresh(engine::RectTransform* layout) {
    if (layout) {
        Extensions::RefreshLayoutGroup(*layout);
    }
}

// Works on its own copy and resumes the search behind each inserted piece, so a replacement that
// contains the pattern is not replaced again: "N" to "NN" turns "N bowls" into "NN bowls" and
// stops. An empty pattern would match at every position and never end, hence the early return.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void NoticeManager::Awake() {
    // From here until the Detach in OnDestroy, the other services reach this object through the
    // session.
    SessionOf(world()).notices.Attach(this);
    SetActive(wiring_.dialogBox, false);
    SetActive(wiring_.notice, false);
}

void NoticeManager::Start() {
    if (LevelManager* levels = SceneChanger(SessionOf(world()))) {
        sceneSubscription_ = levels->OnChangeScene.Subscribe(this, &NoticeManager::OnSceneChanged);
    }
}

void NoticeManager::OnDestroy() {
    if (LevelManager* levels = SceneChanger(SessionOf(world()))) {
        levels->OnChangeScene.Unsubscribe(sceneSubscription_);
    }
    SessionOf(world()).notices.Detach(this);
}

void NoticeManager::OnSceneChanged(const std::string& sceneName) {
    // Kept for every scene, ahead of the early return, because ShowPooledMessage decides by it
    // whether the player is in a level.
    _sceneName = sceneName;
    if (sceneName != Constants::TitleScreen && sceneName != Constants::MenuScreen) {
        return;
    }
    // A message still on screen (the first of several shown as the save loaded) is read before the next:
    // its button brings the queue on, instead of the next message being drawn over it unseen.
    if (MessageOnScreen()) {
        if (!_pooledMessages.empty()) {
            AddShowNextListener();
        }
        return;
    }
    ShowNextPooled();
}

// With no panel wired the answer is false, so queued messages are handed on instead of waiting for
// a panel that cannot appear.
bool NoticeManager::MessageOnScreen() const {
    return wiring_.notice && wiring_.notice->ActiveInHierarchy();
}

void NoticeManager::ShowNextPooled() {
    if (_pooledMessages.empty()) {
        return;
    }
    // Taken off the queue before it runs, so the queue is already consistent if the action pools
    // or shows something itself.
    const Action next = std::move(_pooledMessages.front());
    _pooledMessages.pop_front();
    next();
    // The message button's press that brought this message up has cleared the button's listeners, the
    // show-next ones included: whatever still waits is shown by the next press.
    if (!_pooledMessages.empty()) {
        AddShowNextListener();
    }
}

void NoticeManager::AddShowNextListener() {
    // One click of the message button runs every show-next listener added so far; after the first has
    // put the next message up, the others leave the queue alone so no message is drawn over unseen.
    AddListener(wiring_.msgBox, [this] {
        if (!MessageOnScreen()) {
            ShowNextPooled();
        }
    });
}

void NoticeManager::ShowMessage(const std::string& text, Action customEvent) {
    // The form with `noButton` may have hidden the button, and ShowMessageReplace does not bring
    // it back.
    SetActive(wiring_.msgBox, true);
    if (wiring_.noticeText) {
        wiring_.noticeText->SetText(text);
    }
    SetActive(wiring_.notice, true);
    AddListener(wiring_.msgBox, customEvent);
    Refresh(wiring_.noticeLayout);
}

void NoticeManager::ShowMessage(const std::string& text, bool noButton, Action customEvent) {
    if (wiring_.noticeText) {
        wiring_.noticeText->SetText(text);
    }
    if (noButton) {
        // Without its button the message offers no press to end it, so the caller has to take it
        // down with HideMessage.
        SetActive(wiring_.msgBox, false);
    }
    SetActive(wiring_.notice, true);
    AddListener(wiring_.msgBox, customEvent);
    Refresh(wiring_.noticeLayout);
}

void NoticeManager::HideMessage() {
    SetActive(wiring_.notice, false);
    ClearListeners(wiring_.msgBox);
}

void NoticeManager::ShowMessageReplace(const std::string& mainText, const std::string& charFrom,
                                       const std::string& charTo, Action customEvent) {
    if (wiring_.noticeText) {
        wiring_.noticeText->SetText(ReplaceAll(mainText, charFrom, charTo));
    }
    SetActive(wiring_.notice, true);
    // Unlike in ShowMessage, an action given here replaces the button's listeners, the show-next
    // ones included; without an action they stay as they are.
    if (customEvent) {
        ClearListeners(wiring_.msgBox);
        AddListener(wiring_.msgBox, customEvent);
    }
}

void NoticeManager::ShowPooledMessage(const std::string& text, Action customEvent) {
    if (MessageOnScreen() || _sceneName == Constants::GamePlay) {
        // Text and action are captured by value, because the caller's string may be gone long
        // before the message is shown.
        _pooledMessages.push_back([this, text, customEvent] { ShowMessage(text, customEvent); });
        engine::log::Debug("Pooling notification");
    } else {
        ShowMessage(text, customEvent);
        engine::log::Debug("No Pooled notification, showing first notif");
    }
    // Needed in both cases: a queued message comes up through the press on the current one, and a
    // message shown now must bring on those pooled while it is being read.
    AddShowNextListener();
}

// Call this after `dialogsShown_` has been raised, since the closing listener remembers the number
// of its own dialog. If the "Yes" of dialog 4 opens dialog 5, the closer compares its 4 with 5 and
// leaves the new one up. That relies on the action being added, and so run, ahead of the closer.
void NoticeManager::WireClosingButton(engine::Button* button, Action action) {
    ClearListeners(button);
    AddListener(button, std::move(action));
    // An answer that asks the next question (too few gems after "Yes") must not take that one down.
    AddListener(button, [this, shown = dialogsShown_] {
        if (shown == dialogsShown_) {
            ClosePanel();
        }
    });
}

void NoticeManager::ShowDialog(const std::string& question, Action yesEvent, Action noEvent,
                               const std::string& yesLabel, const std::string& noLabel) {
    ++dialogsShown_;
    SetActive(wiring_.dialogBox, true);
    WireClosingButton(wiring_.yes, std::move(yesEvent));
    WireClosingButton(wiring_.no, std::move(noEvent));
    if (wiring_.dialogText) {
        wiring_.dialogText->SetText(question);
    }
    SetActive(wiring_.custom, false);
    // Places the buttons by which of them are active, so the custom button has to be hidden first;
    // otherwise two buttons would be laid out as three.
    CentreShownButtons(wiring_);
    SetLabel(wiring_.yes, yesLabel);
    SetLabel(wiring_.no, noLabel);
    Refresh(wiring_.dialogLayout);
}

void NoticeManager::ShowDialog(const std::string& question, Action yesEvent, Action noEvent,
                               Action customEvent, const std::string& yesLabel, const std::string& noLabel,
                               const std::string& customLabel) {
    ++dialogsShown_;
    SetActive(wiring_.dialogBox, true);
    SetActive(wiring_.custom, true);
    CentreShownButtons(wiring_);
    WireClosingButton(wiring_.yes, std::move(yesEvent));
    WireClosingButton(wiring_.no, std::move(noEvent));
    WireClosingButton(wiring_.custom, std::move(customEvent));
    if (wiring_.dialogText) {
        wiring_.dialogText->SetText(question);
    }
    SetLabel(wiring_.yes, yesLabel);
    SetLabel(wiring_.no, noLabel);
    // An empty label, the default, leaves the button's present words in place, while the other two
    // labels are set whatever they hold.
    if (!customLabel.empty()) {
        SetLabel(wiring_.custom, customLabel);
    }
    Refresh(wiring_.dialogLayout);
}

void NoticeManager::ShowPauseScreen(Action resumeEvent, Action restartEvent, Action menuEvent) {
    // The same button serves every pause, so a leftover listener would run an earlier resume
    // action again.
    ClearListeners(wiring_.resumeButton);
    SetActive(wiring_.pauseScreen, true);
    AddListener(wiring_.resumeButton, resumeEvent);
    AddListener(wiring_.resumeButton, [this] { ClosePauseScreen(); });
    const Action close = [this] { ClosePauseScreen(); };
    ShowPauseChoice(wiring_.restartButton, restartEvent, close);
    ShowPauseChoice(wiring_.menuButton, menuEvent, close);
}

// Clearing lets go of whatever the answers captured. For the custom button this matters most, as
// the two-button dialog hides it without clearing it.
void NoticeManager::ClosePanel() {
    SetActive(wiring_.dialogBox, false);
    ClearListeners(wiring_.yes);
    ClearListeners(wiring_.no);
    ClearListeners(wiring_.custom);
}

void NoticeManager::ClosePauseScreen() {
    // The listeners may stay, because ShowPauseScreen clears all three buttons before wiring them
    // again.
    SetActive(wiring_.pauseScreen, false);
}

}  // namespace sarvoli
