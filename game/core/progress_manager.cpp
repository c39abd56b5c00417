/*
 * Keeps the player's progress and moves it between the live values, a save record, the local file
 * and, when signed in, the cloud. LoadData reads the file into `savedData`, and GrabProgress
 * repairs that record, spreads it over the live values and fires OnLoad; SaveData goes the other
 * way. A focus loss or a quit saves nothing until LoadData has run, so starting values cannot
 * replace an existing save. Notices for the player wait in a list until both the notice service
 * and the texts are there.
 */
#include "game/core/progress_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time_span.h"
#include "engine/core/world.h"
#include "game/core/constants.h"
#include "game/core/language.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/save_file.h"
#include "game/core/saved_data_repair.h"
#include "game/model/lives_refill.h"
#include "game/session/session.h"

namespace sarvoli {

ProgressManager::ProgressManager(Catalogue catalogue, Wiring wiring)
    : bowlData(std::move(catalogue.bowlData)),
      toppings(std::move(catalogue.toppings)),
      levelManager_(wiring.levelManager),
      remoteVarLoader_(wiring.remoteVarLoader) {
    // These starting values stand when no save is found, because LoadData then skips GrabProgress.
    money = catalogue.wallet.money;
    token = catalogue.wallet.token;
    lives = catalogue.wallet.lives;
    minutesAddLives = catalogue.wallet.minutesAddLives;
    BonusToken = catalogue.wallet.BonusToken;
}

ProgressManager::~ProgressManager() {
    // Repeats the step of OnDestroy, so the session keeps no pointer to a store that goes without
    // that call.
    Unpublish();
}

void ProgressManager::Awake() {
    // Gives the session a way to write this store's progress; the focus and quit handlers below go
    // through the session's Save instead of calling SaveData themselves.
    SessionOf(world()).AttachProgress(this, [this] { SaveData(); });
    debugMode = engine::log::DebugMode();
    // A cloud save set beforehand is kept; only an empty place is filled from this game object's
    // components.
    if (!cloudSave) {
        cloudSave = gameObject().GetComponent<platform::ICloudSave>();
    }
    // Any system language but Indonesian starts the game in English.
    lang = world().application().SystemLanguage() == "id" ? kIndonesian : kEnglish;
    world().time().targetFrameRate = 30;
    // Starts the first play interval here; a store made later in a run would otherwise count the
    // time before it existed as played.
    storedAt_ = world().time().unscaledTime;
    // Before the loader's first frame, so the store hears its one announcement.
    if (!remoteVarLoader_) {
        remoteVarLoader_ = gameObject().GetComponent<RemoteConfigSource>();
    }
    if (RemoteConfigSource* loader = remoteVarLoader_.Get()) {
        loader->OnRemoteVarLoaded.Subscribe(this, &ProgressManager::OnConfigLoaded);
    }
    if (!levelManager_) {
        levelManager_ = world().FindObjectOfType<sarvoli::LevelManager>();
    }
    if (sarvoli::LevelManager* changer = levelManager_.Get()) {
        changer->OnChangeScene.Subscribe(this, &ProgressManager::OnSceneChanged);
    }
}

void ProgressManager::OnDestroy() {
    if (RemoteConfigSource* loader = remoteVarLoader_.Get()) {
        loader->OnRemoteVarLoaded.Unsubscribe(this, &ProgressManager::OnConfigLoaded);
    }
    if (sarvoli::LevelManager* changer = levelManager_.Get()) {
        changer->OnChangeScene.Unsubscribe(this, &ProgressManager::OnSceneChanged);
    }
    Unpublish();
}

void ProgressManager::Unpublish() {
    // A store made after this one (a reset makes a fresh one) may already hold the session's place.
    SessionOf(world()).DetachProgress(this);
}

void ProgressManager::Update() {
    RefillLives();
    // Tried again each frame, since a notice can be raised before the notice service or the texts
    // exist.
    if (!pendingNotices_.empty()) {
        TellPendingNotices();
    }
}

void ProgressManager::OnApplicationFocus(bool focused) {
    if (!focused && progressLoaded_) {
        // Focus handlers that pause the level run in this same pass; saving at the end of the frame comes
        // after every one of them.
        StartCoroutine(SaveAfterThisFrame(SavePoint::FocusLost));
    }
}

engine::Routine ProgressManager::SaveAfterThisFrame(SavePoint point) {
    co_await engine::WaitForEndOfFrame();
    SessionOf(world()).Save(point);
}

void ProgressManager::OnApplicationQuit() {
    // Only a quit the application asked for (the window closed, the game quit itself) is the player's;
    // a run that its controller ends (the automation driver's quit, a frame limit) saves nothing.
    if (progressLoaded_ && world().application().QuitRequested()) {
        SessionOf(world()).Save(SavePoint::WindowClosed);
    }
}

void ProgressManager::RefillLives() {
    const LivesRefill refill =
        LivesRefill::Check(lives, nextLivesAdd, minutesAddLives, world().clock().Now());
    if (refill.added == 0) {
        return;
    }
    NoticeManager* notices = SessionOf(world()).notices.Get();
    const std::string* text = Message(&MessageTexts::bowlFull);
    // Only the message depends on the notice service; the lives below are added either way.
    if (notices && text && notices->gameObject().ActiveInHierarchy()) {
        notices->ShowPooledMessage(*text);
    }
    if (refill.added == 1 && debugMode) {
        engine::log::Debug("Next lives add: {}", refill.nextLivesAdd.ToIsoString());
    }
    // The due time and the lives come from one check and are taken over together: new lives with
    // the old due time could be granted again on the next frame.
    nextLivesAdd = refill.nextLivesAdd;
    lives = refill.LivesAfter(lives);
}

// Null until the session has its texts, so callers must check. Notices are kept as fields and
// resolved here only when shown, so they appear in the language in force at that moment.
const std::string* ProgressManager::Message(MessageField field) const {
    const Language* texts = SessionOf(world()).texts.Get();
    if (!texts) {
        return nullptr;
    }
    return &(texts->*field)[static_cast<std::size_t>(std::clamp(lang, kIndonesian, kEnglish))];
}

Toppings* ProgressManager::GetTopping(std::string_view name) {
    // std::as_const picks the const overload; without it this function would call itself without
    // end. Casting the const away is sound because this overload runs on a non-const store.
    return const_cast<Toppings*>(std::as_const(*this).GetTopping(name));
}

Toppings* ProgressManager::GetTopping(Topping name) {
    return GetTopping(ToppingName(name));
}

const Toppings* ProgressManager::GetTopping(std::string_view name) const {
    const auto found =
        std::ranges::find_if(toppings, [name](const Toppings& item) { return item.Name() == name; });
    // Points into `toppings` itself, so changes made through it reach the store. An unknown name
    // gives null, and of two items with the same name the first is found.
    return found == toppings.end() ? nullptr : &*found;
}

const Toppings* ProgressManager::GetTopping(Topping name) const {
    return GetTopping(ToppingName(name));
}

engine::TimeSpan ProgressManager::AdWait() const {
    // Rewarded videos exist only once the configuration has arrived; the default is a safe stand-in.
    return engine::TimeSpan::FromMinutes(_remoteConfigValue.value_or(RemoteConfig{}).NextAdsTimer);
}

void ProgressManager::IncreaseAdsTimer() {
    // Counts from this moment and replaces what was left of an earlier wait, so two calls in a row
    // do not add up to two waits.
    nextAdTime = world().clock().Now() + AdWait();
}

void ProgressManager::SetNextLivesAdd() {
    nextLivesAdd = StartLivesPeriod(nextLivesAdd, minutesAddLives, world().clock().Now());
}

void ProgressManager::StoreProgress() {
    // Only the seconds since the previous store: the cloud saved game resolves conflicts by this figure,
    // so it must count real play, not how often a device saves.
    const double now = world().time().unscaledTime;
    // With the last store at 100 s, saves at 110 s and 130 s add 10 and 20, the same 30 as one
    // save at 130 s.
    totalTimePlayed += static_cast<float>(now - storedAt_);
    storedAt_ = now;
    savedData = SaveRecordOf(*this, toppings, totalTimePlayed);
}

// Repairs the record in place and leaves the store alone. GrabProgress calls it ahead of
// ReadSaveRecord, so `minutesAddLives` is still the value held before this record, and the changes
// of both passes end up in one log line.
void ProgressManager::MakePlayable(SavedData& record) const {
    std::vector<std::string> changes = KeepPlayable(record);
    const std::vector<std::string> times =
        BringFutureTimesBack(record, world().clock().Now(),
                             {engine::TimeSpan::FromMinutes(kLongestAdWaitMinutes),
                              engine::TimeSpan::FromMinutes(minutesAddLives)});
    changes.insert(changes.end(), times.begin(), times.end());
    if (!changes.empty()) {
        engine::log::Warning("The saved progress had {} value(s) the game cannot use; changed: {}",
                             changes.size(), ListForLog(changes));
    }
}

void ProgressManager::GrabProgress() {
    // Without a record the live values stay as they are and OnLoad does not fire.
    if (!savedData) {
        return;
    }
    MakePlayable(*savedData);
    // Replaces the running total instead of adding to it: a record of 600 s and 20 s since the
    // last store give 620 at the next one.
    totalTimePlayed = savedData->totalTimePlayed;
    // An item the record does not know (a damaged record) keeps its catalogue values.
    ReadSaveRecord(*savedData, *this, toppings);
    if (debugMode) {
        engine::log::Debug("Invoking OnLoad Event, number subs: {}", OnLoad.ListenerCount());
    }
    // Fired last, so that listeners find the loaded values already in place.
    OnLoad.Invoke();
}

void ProgressManager::SaveData() {
    // Has to come first, because SaveLocal writes `savedData` and not the live values.
    StoreProgress();
    // The player hears of a failure once until a save succeeds: if saves 1, 2 and 4 fail and 3
    // succeeds, the notice is raised at 1 and 4.
    if (SaveLocal()) {
        toldSaveFailed_ = false;
    } else if (!toldSaveFailed_) {
        toldSaveFailed_ = true;
        TellPlayer(&MessageTexts::saveFailed);
    }
    // The cloud save is tried even when the local write has failed.
    if (cloudSave && cloudSave->GoogleLoggedIn()) {
        cloudSave->SaveCloud();
    }
}

std::filesystem::path ProgressManager::SavePath() const {
    return world().application().PersistentDataPath() / kSaveFileName;
}

bool ProgressManager::LocalSaveExists() const {
    return SaveFile(SavePath()).Exists();
}

bool ProgressManager::SaveLocal() {
    if (!savedData) {
        engine::log::Warning("Nothing to save yet: no progress has been stored or loaded.");
        return false;
    }
    return SaveFile(SavePath()).Write(*savedData);
}

std::optional<SavedData> ProgressManager::LoadLocal() {
    SaveFile::ReadOutcome outcome = SaveFile(SavePath()).Read(world().clock().Now());
    // Only an unreadable file is reported to the player. Callers learn of any other outcome
    // through the record, which may be empty.
    if (outcome.status == SaveFile::Status::Unreadable) {
        TellPlayer(&MessageTexts::saveCorrupted);
    }
    // The record is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(outcome.record);
}

bool ProgressManager::Pending(MessageField field) const {
    return std::ranges::find(pendingNotices_, field) != pendingNotices_.end();
}

void ProgressManager::TellPlayer(MessageField field) {
    // A notice waits in the list once at most, but one that has already been handed over can be
    // raised again.
    if (!Pending(field)) {
        pendingNotices_.push_back(field);
    }
    TellPendingNotices();
}

void ProgressManager::TellPendingNotices() {
    NoticeManager* notices = SessionOf(world()).notices.Get();
    if (!notices || !SessionOf(world()).texts.Get()) {
        return;
    }
    for (const MessageField field : pendingNotices_) {
        // The texts were checked above, the one case in which Message returns null, so it can be
        // dereferenced here.
        notices->ShowPooledMessage(*Message(field));
    }
    // Handed over for good: from here the notice manager's own queue decides when each message is
    // shown.
    pendingNotices_.clear();
}

void ProgressManager::TellFolderProblem() {
    switch (world().application().FolderProblem()) {
        case engine::DataFolderProblem::None:
            break;
        case engine::DataFolderProblem::Unreadable:
            TellPlayer(&MessageTexts::progressUnreadable);
            break;
        case engine::DataFolderProblem::Unwritable:
            TellPlayer(&MessageTexts::progressUnwritable);
            break;
    }
}

void ProgressManager::LoadData() {
    // Set whether or not a file turns up, so that a new game is saved on a focus loss or a quit as
    // well.
    progressLoaded_ = true;
    TellFolderProblem();
    if (world().application().Settings().TakeFoundDamage()) {
        TellPlayer(&MessageTexts::settingsCorrupted);
    }
    savedData = LoadLocal();
    if (debugMode) {
        engine::log::Debug("Savedata found: {}", savedData.has_value());
    }
    if (savedData) {
        GrabProgress();
    }
}

void ProgressManager::LoadFromCloud() {
    if (!cloudSave || !cloudSave->GoogleLoggedIn()) {
        NoticeManager* notices = SessionOf(world()).notices.Get();
        const std::string* text = Message(&MessageTexts::googleNotSignedIn);
        if (notices && text) {
            notices->ShowMessage(*text);
        }
        return;
    }
    cloudSave->LoadCloud();
    GrabProgress();
}

void ProgressManager::DeleteSave() {
    // The store is discarded next; writing its state back on a focus loss or a quit would undo the reset.
    progressLoaded_ = false;
    SaveFile(SavePath()).Delete();
}

void ProgressManager::OnConfigLoaded(const RemoteConfig& config) {
    // Stored before anyone is told, so that AdWait already uses the arrived figure if the
    // initializer or a listener asks for it.
    _remoteConfigValue = config;
    if (initializeAds_) {
        initializeAds_(config.AdsOrder);
    }
    if (OnConfigReady.HasListeners()) {
        OnConfigReady.Invoke(config);
    }
}

// Only keeps the function. It runs when a configuration arrives, so it has to be set before that.
void ProgressManager::SetAdsInitializer(std::function<void(const std::vector<AdsProvider>&)> initializeAds) {
    initializeAds_ = std::move(initializeAds);
}

void ProgressManager::SetPrivacyDialogActivator(std::function<void()> activatePrivacyDialog) {
    activatePrivacyDialog_ = std::move(activatePrivacyDialog);
}

void ProgressManager::OnSceneChanged(const std::string& sceneName) {
    if (sceneName != Constants::TitleScreen) {
        return;
    }
    // A missing key reads as 0 and counts as unanswered, so the dialog is activated on each
    // arrival at the title screen until the setting holds 1.
    const bool answered = world().application().Settings().GetInt(Constants::PrivacyKey, 0) == 1;
    if (!answered && activatePrivacyDialog_) {
        activatePrivacyDialog_();
    }
}

}  // namespace sarvoli
