/*
 * Decides what the back key does in each scene and keeps the stack of open panels. Update passes
 * the key to OnBackKey, which calls the listeners of backPressed, pauses, leaves for the title or
 * asks to quit, depending on the scene name that OnSceneChange stored last. Scene changes empty
 * both the stack and the listeners. A confirmed quit runs from AskToQuit through ConfirmQuit and
 * QuitAfter to QuitApp, with the reminder scheduled on the way.
 */
#include "game/backkey/back_button_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "game/backkey/back_button_observer.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/session/session.h"

namespace sarvoli {

// Static, so the listeners are shared by all handlers and outlive each of them unless they are
// cleared, as OnSceneChange and OnDestroy do.
BackButtonHandler::BackPressed BackButtonHandler::backPressed;

namespace {

// The clamp keeps a language number outside the known range from indexing past the texts.
const std::string& InLanguage(const LocalizedText& text, int lang) {
    return text[static_cast<std::size_t>(std::clamp(lang, kIndonesian, kEnglish))];
}

// Without a progress store the tutorial counts as not done, so the back key does not leave the
// menu.
bool MenuTutorialDone(const Session& session) {
    const ProgressManager* store = session.Progress();
    return store && store->menuTutsDone;
}

bool LevelTutorialDone(const Session& session) {
    const ProgressManager* store = session.Progress();
    return store && store->gameTutsDone;
}

}  // namespace

BackButtonHandler::BackButtonHandler(Wiring wiring) : wiring_(std::move(wiring)) {}

void BackButtonHandler::Awake() {
    // Subscribed before the first frame of anything else: panels that open on a scene announcement must
    // find the stack already emptied for the new scene, not have their entry emptied after them.
    _levelManager = wiring_.levelManager ? wiring_.levelManager : world().FindObjectOfType<LevelManager>();
    if (sarvoli::LevelManager* levels = _levelManager.Get()) {
        levels->OnChangeScene.Subscribe(this, &BackButtonHandler::OnSceneChange);
    }
}

// Without a progress store, debug messages stay off and the language is English. The notification
// object exists only if the wiring supplies notifications, so ScheduleReminder has to test for it.
void BackButtonHandler::Start() {
    const ProgressManager* store = SessionOf(world()).Progress();
    _debugMode = store && store->debugMode;
    if (wiring_.notifications) {
        _mobileNotification.emplace(*wiring_.notifications, world().clock(), store ? store->lang : kEnglish);
    }
}

void BackButtonHandler::OnDestroy() {
    if (sarvoli::LevelManager* levels = _levelManager.Get()) {
        levels->OnChangeScene.Unsubscribe(this, &BackButtonHandler::OnSceneChange);
    }
    backPressed.Clear();
}

void BackButtonHandler::OnSceneChange(const std::string& sceneName) {
    _sceneName = sceneName;
    // The clearing must come before KeepPanelsOpenedOnArrival, or the panels that it lets join
    // again would be removed at once.
    _panelList.clear();
    backPressed.Clear();
    KeepPanelsOpenedOnArrival(sceneName);
    if (sceneName == Constants::GamePlay) {
        gameStates = world().FindObjectOfType<GameStates>();
    } else if (sceneName == Constants::TitleScreen || sceneName == Constants::MenuScreen) {
        // Restores a time scale of 1, which a pause in the scene just left may have set to 0.
        Pause(false);
    }
}

void BackButtonHandler::KeepPanelsOpenedOnArrival(const std::string& sceneName) {
    // The scene is announced after its first frame's Start, so a panel that it opened there (the menu's
    // bonus-stage offer) joined the stack before the stack was emptied for it.
    const engine::Scene* arrived = world().GetSceneByName(sceneName);
    if (arrived == nullptr) {
        return;
    }
    for (BackButtonObserver* observer : world().FindObjectsOfType<BackButtonObserver>()) {
        // Only active panels of the arriving scene join again; panels of other loaded scenes stay
        // off the emptied stack.
        if (observer->gameObject().scene() == arrived && observer->IsActiveAndEnabled()) {
            observer->JoinBackButtonHandler();
        }
    }
}

void BackButtonHandler::Update() {
    if (InputOf(world()).GetKeyDown(engine::Key::Back)) {
        OnBackKey();
    }
}

void BackButtonHandler::OnBackKey() {
    // Noted before the listeners run, because a listener may close its panel and unsubscribe. The
    // branches below ask whether anyone was listening when the key was pressed.
    const bool listened = backPressed.HasListeners();
    if (_sceneName == Constants::GamePlay) {
        backPressed.Invoke();
        // Tested after the listeners have run, so the level is paused only if they left it in
        // normal play.
        if (gameStates && gameStates->gameState == GameState::GAMEPLAY) {
            gameStates->PauseLevel();
        }
    } else if (_sceneName == Constants::MenuScreen) {
        if (listened) {
            backPressed.Invoke();
        } else if (MenuTutorialDone(SessionOf(world()))) {
            FollowFlow(SessionOf(world()), FlowEvent::BackToTitle);
        }
    } else if (_sceneName == Constants::TitleScreen) {
        if (listened) {
            backPressed.Invoke();
        } else {
            AskToQuit();
        }
    } else if (_sceneName == Constants::BonusStage) {
        if (listened) {
            backPressed.Invoke();
        } else {
            // With no listener the key toggles: the first press pauses and the next one resumes.
            Pause(!isPaused);
        }
    } else if (_sceneName == Constants::BowlCleaning) {
        Pause(!isPaused);
    }
}

// Unlike the key, this has no fallback: with no listener nothing happens, in any scene.
void BackButtonHandler::BackByUIButton() {
    if (backPressed.HasListeners()) {
        backPressed.Invoke();
    }
}

void BackButtonHandler::AskToQuit() {
    if (_debugMode) {
        engine::log::Debug("Attempt quit");
    }
    // Progress is saved before the question is shown, so the save does not depend on the answer or
    // on a notice manager being there.
    SessionOf(world()).Save(SavePoint::QuitAsked);
    NoticeManager* notices = SessionOf(world()).notices.Get();
    if (!notices) {
        return;
    }
    const ProgressManager* store = SessionOf(world()).Progress();
    const int lang = store ? store->lang : kEnglish;
    notices->ShowDialog(
        InLanguage(_quitText, lang),
        [self = engine::WeakRef<BackButtonHandler>(this)] {
            if (self) {
                self->ConfirmQuit();
            }
        },
        {}, InLanguage(wiring_.yes, lang), InLanguage(wiring_.no, lang));
}

void BackButtonHandler::ConfirmQuit() {
    ScheduleReminder();
    // The frame that answered the question is drawn to its end first.
    StartCoroutine(QuitAfter(world().time().unscaledDeltaTime));
}

engine::Routine BackButtonHandler::QuitAfter(double seconds) {
    // Waits in real time, so a time scale of 0 set by Pause cannot hold up the quit.
    co_await engine::WaitForSecondsRealtime(seconds);
    QuitApp();
}

void BackButtonHandler::QuitApp() {
    world().application().Quit();
}

void BackButtonHandler::ScheduleReminder() {
    // "Yes" schedules it and then ends the program, whose end would schedule it again.
    if (reminderScheduled_ || !_mobileNotification) {
        return;
    }
    _mobileNotification->SetNotif(notifTime);
    // Set only after scheduling, so a call made without a notification object does not use up the
    // single reminder.
    reminderScheduled_ = true;
}

void BackButtonHandler::OnApplicationQuit() {
    // Only the player's own quit; a run that its controller ends (a test, the driver's quit) invites no one
    // back.
    if (world().application().QuitRequested()) {
        ScheduleReminder();
    }
}

void BackButtonHandler::OnApplicationFocus(bool focused) {
    if (_sceneName == Constants::GamePlay) {
        // Only losing the focus pauses a level, and only one that is not paused yet. During the
        // level's tutorial the game runs on.
        if (!focused && LevelTutorialDone(SessionOf(world())) && gameStates && !gameStates->isPaused) {
            gameStates->PauseLevel();
        }
    } else if (_sceneName == Constants::BonusStage) {
        if (!focused) {
            Pause(true);
        }
    } else if (_sceneName == Constants::BowlCleaning) {
        Pause(true);
    }
}

// Keeps the flag, the pause screen and the time scale in step. The screen's callback comes back
// here with false, so resuming from the screen and resuming by key take the same path. The time
// scale changes even without a notice manager.
void BackButtonHandler::Pause(bool paused) {
    isPaused = paused;
    NoticeManager* notices = SessionOf(world()).notices.Get();
    if (paused) {
        if (notices) {
            notices->ShowPauseScreen([self = engine::WeakRef<BackButtonHandler>(this)] {
                if (self) {
                    self->Pause(false);
                }
            });
        }
        world().time().timeScale = 0;
    } else {
        if (notices) {
            notices->ClosePauseScreen();
        }
        world().time().timeScale = 1;
    }
}

// A panel that is already in the stack keeps its place and does not move to the top: with A below
// B, adding A again leaves B topmost.
void BackButtonHandler::AddPanel(engine::GameObject& go) {
    const bool present =
        std::ranges::any_of(_panelList, [&go](const auto& panel) { return panel.Get() == &go; });
    if (present) {
        if (_debugMode) {
            engine::log::Debug("Back button handler list already contains panel: {}, can't add, skipping",
                               go.Name());
        }
        return;
    }
    _panelList.emplace_back(&go);
}

// Removes the panel wherever it stands, not just from the top, so panels may close in any order.
void BackButtonHandler::RemovePanel(engine::GameObject& go) {
    const auto entry =
        std::ranges::find_if(_panelList, [&go](const auto& panel) { return panel.Get() == &go; });
    if (entry == _panelList.end()) {
        if (_debugMode) {
            engine::log::Debug("Back button handler list does not contains panel: {}, can't remove",
                               go.Name());
        }
        return;
    }
    _panelList.erase(entry);
}

// The last panel added is the topmost: with A and then B in the stack, this is true for B only. An
// empty stack gives false.
bool BackButtonHandler::CheckTopMostPanel(const engine::GameObject& panel) const {
    return !_panelList.empty() && _panelList.back().Get() == &panel;
}

std::vector<std::string> BackButtonHandler::PanelNames() const {
    std::vector<std::string> names;
    for (const auto& panel : _panelList) {
        // The stack does not keep its panels alive, so an entry whose object is gone is left out
        // of the names.
        if (const engine::GameObject* object = panel.Get()) {
            names.push_back(object->Name());
        }
    }
    return names;
}

}  // namespace sarvoli
