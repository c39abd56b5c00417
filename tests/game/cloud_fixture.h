/*
 * Connects a CloudSave to a test games service and to the game's notice panels, and offers helpers
 * that sign in, plant cloud versions and read the visible texts. The constructor builds the
 * panels, adds the cloud save to the persistent object, links it to the store and runs one frame,
 * so a test starts with everything wired. Requests wait in the service until Answer() is called;
 * SignIn() does that itself, the other helpers leave it to the test.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/cloud/cloud_save.h"
#include "game/core/notice_manager.h"
#include "game/core/save_codec.h"
#include "game/scenes/notice_panels.h"
#include "platform/playgames/test_games_service.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli::testkit {

// The progress store with its cloud save over a test games service, and the game's notice panels, so a
// test reads what the player is shown and answers questions by pressing their buttons.
class CloudFixture : public ProgressFixture {
  protected:
    static constexpr const char* kDamaged =
        "The cloud copy is damaged and will be replaced by this device's progress";

    CloudFixture() {
        engine::GameObject* canvas = engine::ui_builder::MakeCanvas(*world().ActiveScene(), "Notices");
        notices = BuildNoticePanels(*canvas, AssetLoader(SARVOLI_ASSET_DIR).LoadScreenTexts().value.value());
        auto* manager = canvas->AddComponent<NoticeManager>(notices);
        notices.msgBox->onClick.AddPersistentListener([manager] { manager->HideMessage(); });
        // In each pair the Indonesian text comes first, matching lang 0, and the English one
        // second.
        CloudSave::Texts texts{
            {"Data cloud rusak dan akan diganti dengan progres di perangkat ini", kDamaged},
            {"Cloud: level {cloudLevel}, {cloudMinutes} mnt, {cloudMoney} K — perangkat "
             "ini: level {localLevel}, "
             "{localMinutes} mnt, {localMoney} K",
             "Cloud: level {cloudLevel}, {cloudMinutes} min, {cloudMoney} K — this "
             "device: level {localLevel}, "
             "{localMinutes} min, {localMoney} K"}};
        cloud = persistent().AddComponent<CloudSave>(service, texts);
        store().cloudSave = cloud;
        harness().Frames(1);
    }

    // Signs in through the cloud save, as the menu's button does.
    void SignIn() {
        cloud->ConnectToGoogle();
        service->Answer();
    }
    // A cloud version holding `record`.
    void HoldInCloud(const SavedData& record, double playedSeconds) {
        // The name must be the one the cloud save opens, or the version is not found. The played
        // time belongs to the version alone; record.totalTimePlayed keeps whatever the caller set,
        // so the two can differ.
        service->AddVersion("MirotCloudData", playedSeconds, EncodeSavedData(record));
    }
    static SavedData RecordWithMoney(int money) {
        SavedData record;
        record.money = money;
        // The player sees one less than this number: 4 reads as level 3.
        record.levelFinished = 4;
        record.lives = 5;
        record.maxBowl = 1;
        record.lang = kEnglish;
        return record;
    }

    bool NoticeShown() const { return notices.notice->ActiveSelf(); }
    const std::string& NoticeText() const { return notices.noticeText->GetText(); }
    bool DialogShown() const { return notices.dialogBox->ActiveSelf(); }
    const std::string& DialogText() const { return notices.dialogText->GetText(); }
    static std::string LabelOf(engine::Button* button) {
        return button->gameObject().GetComponentInChildren<engine::Text>(true)->GetText();
    }

    // Created before the constructor body runs, which passes it on to the cloud save.
    std::shared_ptr<platform::TestGamesService> service = std::make_shared<platform::TestGamesService>();
    NoticeManager::Wiring notices;
    CloudSave* cloud = nullptr;
};

}  // namespace sarvoli::testkit
