#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"
#include "game/core/localized_text.h"
#include "game/services/mobile_notification.h"
#include "platform/android/notification_service.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class GameStates;
class LevelManager;

// The phone's back key (Escape or Backspace on the desktop), read every frame and decided by the content
// scene: in a level it pauses, in the mini-games it opens the pause screen, in the menu it goes back to
// the title screen, and on the title screen it asks whether to quit. Open panels listen to `backPressed`,
// which takes precedence: each press closes the panel opened last (see BackButtonObserver). The handler
// also pauses play when the game loses focus, and schedules the reminder when the player quits.
class BackButtonHandler : public engine::Component {
  public:
    using BackPressed = engine::Event<>;

    struct Wiring {
        sarvoli::LevelManager* levelManager = nullptr;
        // Where the reminder is scheduled; without one the player's quit schedules nothing.
        std::shared_ptr<platform::INotificationService> notifications;
        LocalizedText yes = {"Ya", "Yes"};
        LocalizedText no = {"Tidak", "No"};
    };

    explicit BackButtonHandler(Wiring wiring);

    // The back-key listeners of the current content scene; emptied on every scene change.
    static BackPressed backPressed;

    // The handler's own pause, for the mini-games: the pause screen, whose resume button ends it, and a
    // stopped game clock.
    void Pause(bool paused);
    // For an on-screen back button: what the back key does for the open panels.
    void BackByUIButton();
    void AddPanel(engine::GameObject& go);
    void RemovePanel(engine::GameObject& go);
    // True when `panel` is the open panel on top.
    bool CheckTopMostPanel(const engine::GameObject& panel) const;
    void QuitApp();

    const std::string& SceneName() const { return _sceneName; }
    bool IsPaused() const { return isPaused; }
    // The names of the open panels, the topmost last.
    std::vector<std::string> PanelNames() const;
    double NotifTime() const { return notifTime; }

    // The scene changer's OnChangeScene handler.
    void OnSceneChange(const std::string& sceneName);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    // Closing the window is the desktop's quit: the reminder is scheduled as when the player says "Yes".
    void OnApplicationQuit() override;

  private:
    void KeepPanelsOpenedOnArrival(const std::string& sceneName);
    void OnBackKey();
    void AskToQuit();
    void ConfirmQuit();
    engine::Routine QuitAfter(double seconds);
    void ScheduleReminder();

    Wiring wiring_;
    bool _debugMode = false;
    engine::WeakRef<GameStates> gameStates;
    engine::WeakRef<sarvoli::LevelManager> _levelManager;
    bool isPaused = false;
    std::string _sceneName;
    double notifTime = 30;  // minutes from quitting to the reminder
    std::optional<MobileNotification> _mobileNotification;
    LocalizedText _quitText = {"Apakah anda mau keluar?", "Do you want to Quit?"};
    std::vector<engine::WeakRef<engine::GameObject>> _panelList;  // the open panels, topmost last
    bool reminderScheduled_ = false;
};

}  // namespace sarvoli
