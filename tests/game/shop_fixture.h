/*
 * Builds a headless world with the shop's services for a test and records what the upgrade
 * scheduler reports. The constructor gives the harness a build list whose persistent scene is
 * filled by BuildPersistent, which also sets the service pointers, and subscribes to the
 * scheduler's events after two frames. A test then writes timers with Pend, starts the scheduler,
 * moves the harness clock and reads the recorded events, the store or the sound source.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/virtual_clock.h"
#include "engine/headless/harness.h"
#include "game/core/level_manager.h"
#include "game/presentation/audio_static.h"
#include "game/shop/upgrade_manager.h"
#include "tests/engine/scratch_folder.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli::testkit {

// A persistent scene with the texts, the scene changer, a progress store of the shipped catalogue, the
// upgrade scheduler with an empty panel layer and an audio player, beside empty "MenuScreen" and
// "Gameplay" scenes. The scheduler's events are written down as they arrive.
class SchedulerFixture : public ::testing::Test {
  protected:
    SchedulerFixture() {
        engine::HarnessConfig config;
        // The data folder is this test's own scratch folder, the same one SavePath looks in.
        config.dataFolder = folder.Path();
        config.buildList = {{"Persistent", [this](engine::Scene& scene) { BuildPersistent(scene); }},
                            {"MenuScreen", nullptr},
                            {"Gameplay", nullptr}};
        harness = std::make_unique<engine::Harness>(std::move(config));
        // BuildPersistent has to have run by the end of these frames: the subscriptions below go
        // through the scheduler pointer that it sets.
        harness->Frames(2);
        scheduler->OnUpgradeProgress.Subscribe(
            [this](const std::string& item, engine::TimeSpan time, UpgradeMode mode) {
                events.push_back({"progress", item, mode, time});
            });
        scheduler->OnUpgradeComplete.Subscribe([this](const std::string& item, UpgradeMode mode) {
            // A completion carries no time, so its entry holds a default TimeSpan.
            events.push_back({"complete", item, mode, {}});
        });
    }

    struct Heard {
        std::string kind;
        std::string item;
        UpgradeMode mode;
        engine::TimeSpan time;
    };

    engine::DateTime Now() const { return harness->clock().Now(); }
    // A purchase or upgrade under `key`, bought now and due `minutes` from now (negative: already due).
    void Pend(const std::string& key, double minutes) {
        // Both times come from the harness clock, so advancing that clock makes an entry due. This
        // writes to the store's timers directly and tells the scheduler nothing; a test calls
        // StartUpgrade or runs a frame afterwards.
        store->lastBuyTimer[key] = Now();
        store->nextBuyTimer[key] = Now().AddMinutes(minutes);
    }
    void ShowScene(const std::string& name) {
        levels->ChangeLevel(name);
        harness->Frames(3);
    }
    bool CompletionSoundPlaying() const { return effects->IsPlaying(); }
    std::filesystem::path SavePath() const { return folder / "savedata.dat"; }

    // Declared before the harness and so destroyed after it: the world is gone before its data
    // folder.
    engine::testkit::ScratchFolder folder;
    std::unique_ptr<engine::Harness> harness;
    // Borrowed pointers into the persistent scene, set by BuildPersistent.
    LevelManager* levels = nullptr;
    ProgressManager* store = nullptr;
    UpgradeManager* scheduler = nullptr;
    engine::GameObject* layer = nullptr;
    engine::AudioSource* effects = nullptr;
    std::vector<Heard> events;

  private:
    void BuildPersistent(engine::Scene& scene) {
        engine::GameObject* services = scene.CreateObject("Services");
        services->AddComponent<Language>(ShippedTexts());
        // The level manager comes before the store, and the panel layer before the scheduler,
        // because each is passed on in the other's wiring.
        levels = services->AddComponent<LevelManager>();
        store = services->AddComponent<ProgressManager>(ShippedCatalogue(), ProgressManager::Wiring{levels});
        layer = scene.CreateObject("ShopPanels");
        scheduler = services->AddComponent<UpgradeManager>(UpgradeManager::Wiring{layer});

        engine::GameObject* player = scene.CreateObject("AudioPlayer");
        effects = scene.CreateObject("Effects", player)->AddComponent<engine::AudioSource>();
        // With play-on-awake left on, CompletionSoundPlaying could be true without any upgrade
        // having finished.
        effects->SetPlayOnAwake(false);
        AudioStatic::Wiring sounds;
        sounds.soundFx = {{SoundFx::Instant, engine::MakeTone("chime", {.seconds = 0.5})}};
        sounds.soundPlay = effects;
        player->AddComponent<AudioStatic>(std::move(sounds));
    }
};

}  // namespace sarvoli::testkit
