#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"
#include "game/session/session.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace sarvoli {

// The one service through which the game talks to the player outside a level: a message panel with one
// button, a question dialog with two or three buttons, a pause screen, and a queue of deferred ("pooled")
// messages that waits until the player is back on the title or menu screen.
class NoticeManager : public engine::Component {
  public:
    using Action = std::function<void()>;

    struct Wiring {
        engine::GameObject* notice = nullptr;
        engine::Text* noticeText = nullptr;
        engine::RectTransform* noticeLayout = nullptr;
        engine::GameObject* dialogBox = nullptr;
        engine::Text* dialogText = nullptr;
        engine::RectTransform* dialogLayout = nullptr;
        engine::Button* msgBox = nullptr;
        engine::Button* yes = nullptr;
        engine::Button* no = nullptr;
        engine::Button* custom = nullptr;
        engine::GameObject* pauseScreen = nullptr;
        engine::Button* resumeButton = nullptr;
        engine::Button* restartButton = nullptr;
        engine::Button* menuButton = nullptr;
        // The dialog's own words for its two buttons, in both languages.
        LocalizedText yesLabel;
        LocalizedText noLabel;
        float buttonStep = 0;  // between the centres of two dialog buttons side by side
    };

    explicit NoticeManager(Wiring wiring) : wiring_(wiring) {}

    void ShowMessage(const std::string& text, Action customEvent = {});
    void ShowMessage(const std::string& text, bool noButton, Action customEvent);
    void HideMessage();
    void ShowMessageReplace(const std::string& mainText, const std::string& charFrom,
                            const std::string& charTo, Action customEvent = {});
    void ShowPooledMessage(const std::string& text, Action customEvent = {});
    void ShowDialog(const std::string& question, Action yesEvent, Action noEvent, const std::string& yesLabel,
                    const std::string& noLabel);
    void ShowDialog(const std::string& question, Action yesEvent, Action noEvent, Action customEvent,
                    const std::string& yesLabel, const std::string& noLabel,
                    const std::string& customLabel = {});
    // The dialog's own "Yes" and "No" in the current language, for questions that need no other words.
    const std::string& Yes() const { return Localized(SessionOf(world()), wiring_.yesLabel); }
    const std::string& No() const { return Localized(SessionOf(world()), wiring_.noLabel); }
    // The pause screen: Resume runs `resumeEvent` and closes it; Restart and Menu show only when given their
    // action, and close it before they run it (a mini-game has neither).
    void ShowPauseScreen(Action resumeEvent, Action restartEvent = {}, Action menuEvent = {});
    void ClosePanel();
    void ClosePauseScreen();
    // The scene changer's OnChangeScene handler: remembers the scene and, on the title or menu screen,
    // shows the oldest queued message, or leaves it to follow the message still on screen.
    void OnSceneChanged(const std::string& sceneName);

    std::size_t PooledCount() const { return _pooledMessages.size(); }
    const std::string& SceneName() const { return _sceneName; }
    const Wiring& Parts() const { return wiring_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool MessageOnScreen() const;
    void ShowNextPooled();
    void AddShowNextListener();
    // `button` runs `action` and then closes the dialog, and nothing it ran before; a dialog that
    // `action` itself opened stays on screen.
    void WireClosingButton(engine::Button* button, Action action);

    Wiring wiring_;
    std::deque<Action> _pooledMessages;
    std::string _sceneName;
    engine::SubscriptionId sceneSubscription_ = 0;
    int dialogsShown_ = 0;  // counts the dialogs put up, so an answer closes only its own
};

}  // namespace sarvoli
