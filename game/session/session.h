#pragma once

#include <functional>
#include <utility>

#include "engine/core/world.h"

namespace platform {
class IGamesService;
}  // namespace platform

namespace sarvoli {

class AdsManager;
class AnalyticsScript;
class BonusMenu;
class CustomerManager;
class GameplayStats;
class Language;
class NoticeManager;
class PrivacyDialog;
class ProgressManager;
class TouchToMouseConverter;

// One service of the session: the component that provides it while it lives, or null.
template <class T>
class SessionSlot {
  public:
    T* Get() const { return held_; }
    // `service` takes the place, replacing any earlier one.
    void Attach(T* service) { held_ = service; }
    // `service` takes the place only while it is free: the first one keeps it for as long as it lives.
    void AttachIfFree(T* service) {
        if (!held_) {
            held_ = service;
        }
    }
    // Frees the place when `service` still holds it; a newer one that took over stays.
    void Detach(const T* service) {
        if (held_ == service) {
            held_ = nullptr;
        }
    }

  private:
    T* held_ = nullptr;
};

// Every point where the game writes the player's progress to its save: "where does the game save?" is
// answered here, and each one goes through Session::Save.
enum class SavePoint {
    SceneOpened,        // a content scene has started, the one just left being finished
    FocusLost,          // the game went to the background, where it may be killed without a word
    WindowClosed,       // the player closed the window, or the game quit itself
    QuitAsked,          // the back key asks whether to quit: nothing is lost whatever the answer
    PurchasePaid,       // a shop purchase or upgrade was paid and its wait started
    PurchasesFinished,  // the last running purchase wait has fallen due
};

// The running game's session: the services every scene uses. One per world (`SessionOf(world)`), made by
// the persistent scene, which lives for the whole run; the components that provide a service attach
// themselves to it while they live, so a scene built without one (a test's small fixture) finds none and
// goes without.
class Session {
  public:
    explicit Session(engine::World&) {}

    // The player's progress, to read: what every screen shows. In the past reached as
    // `ProgressManager.progressManager`.
    const ProgressManager* Progress() const { return progress_.Get(); }
    // The same progress for the code that changes it; every change to the player's progress goes through
    // here, so a reader finds them all.
    ProgressManager* ChangeProgress() const { return progress_.Get(); }
    // The progress store takes its place with the writer of its save file.
    void AttachProgress(ProgressManager* progress, std::function<void()> writeSave) {
        progress_.Attach(progress);
        writeSave_ = std::move(writeSave);
    }
    void DetachProgress(const ProgressManager* progress) {
        if (progress_.Get() == progress) {
            progress_.Detach(progress);
            writeSave_ = nullptr;
        }
    }
    // Writes the progress to its save (and its cloud copy while signed in); nothing while there is no
    // progress store.
    void Save(SavePoint) const {
        if (writeSave_) {
            writeSave_();
        }
    }

    // The advertisement networks and their rewarded videos; in the past `AdsManager.Instance`.
    SessionSlot<AdsManager> ads;
    // The customers of the level being played, while one is open; in the past `CustomerManager.custManager`.
    SessionSlot<CustomerManager> customers;
    // The level's own copy of the player's item records, while a level is open; in the past
    // `GameplayStats.statsHolder`.
    SessionSlot<GameplayStats> levelItems;
    // The run's analytics events; in the past reached as `AnalyticsScript.analyticsScript`.
    SessionSlot<AnalyticsScript> analytics;
    // Messages, questions and the pause screen for the player; in the past `NoticeManager.instance`.
    SessionSlot<NoticeManager> notices;
    // The games service that achievement reports go to, made the active one by the first frame of a
    // CloudSave; in the past `CloudSave.activePlatform`.
    SessionSlot<platform::IGamesService> gamesService;
    // The message table in both languages; in the past `Language.messageLang`.
    SessionSlot<Language> texts;
    // The holder of the menu's bonus panel; in the past `BonusMenu.instance`.
    SessionSlot<BonusMenu> bonusMenu;
    // The title screen's privacy question; in the past `PrivacyDialog.instance_`.
    SessionSlot<PrivacyDialog> privacyDialog;
    // Touches as mouse and pinch messages; in the past `TouchToMouseConverter.instance`.
    SessionSlot<TouchToMouseConverter> touches;

  private:
    SessionSlot<ProgressManager> progress_;
    std::function<void()> writeSave_;
};

// The world's session, made on first use.
inline Session& SessionOf(engine::World& world) {
    return world.Module<Session>();
}

// The world's session for a reader that makes none: null while nothing has used one.
inline const Session* FindSession(const engine::World& world) {
    return world.FindModule<Session>();
}

}  // namespace sarvoli
