#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/headless/harness.h"
#include "game/assets/asset_loader.h"
#include "game/core/language.h"
#include "game/core/progress_manager.h"
#include "tests/engine/scratch_folder.h"

namespace sarvoli::testkit {

// The shipped catalogue and texts, the values the persistent scene gets.
inline Catalogue ShippedCatalogue() {
    return AssetLoader(SARVOLI_ASSET_DIR).LoadCatalogue().value.value();
}
inline MessageTexts ShippedTexts() {
    return AssetLoader(SARVOLI_ASSET_DIR).LoadTexts().value.value();
}

// A headless world whose data folder outlives it, so a test can quit the game and start it again on the
// same save, with a persistent object that carries the texts and a progress store of the shipped catalogue.
class ProgressFixture : public ::testing::Test {
  protected:
    ProgressFixture() { Start(); }
    ~ProgressFixture() override { engine::log::SetDebugMode(false); }

    // A fresh run on the same data folder: a new world, texts and store, created the way the persistent
    // scene creates them.
    ProgressManager& Start(const std::string& systemLanguage = "en") {
        harness_.reset();
        engine::HarnessConfig config;
        config.dataFolder = folder_.Path();
        harness_.emplace(config);
        world().application().SetSystemLanguage(systemLanguage);
        persistent_ = world().CreateObject("Persistent");
        persistent_->AddComponent<Language>(ShippedTexts());
        store_ = persistent_->AddComponent<ProgressManager>(ShippedCatalogue());
        return *store_;
    }

    engine::Harness& harness() { return *harness_; }
    engine::World& world() { return harness_->world(); }
    ProgressManager& store() { return *store_; }
    engine::GameObject& persistent() { return *persistent_; }
    std::filesystem::path SavePath() const { return folder_ / "savedata.dat"; }

    engine::testkit::ScratchFolder folder_;

  private:
    std::optional<engine::Harness> harness_;
    engine::GameObject* persistent_ = nullptr;
    ProgressManager* store_ = nullptr;
};

}  // namespace sarvoli::testkit
