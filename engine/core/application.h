#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/data_folder.h"
#include "engine/core/environment.h"
#include "engine/core/settings_store.h"

namespace engine {

// What the game knows about the running program: where its progress is kept, its identifier, the
// player's language, focus and the request to quit. One object, owned by the world.
class Application {
  public:
    // Loads "settings.json" from `dataFolder` at once; the language comes from `environment`.
    explicit Application(std::filesystem::path dataFolder, std::string identifier = "studio.sarvoli.game",
                         const EnvironmentLookup& environment = ReadProcessEnvironment);

    const std::filesystem::path& PersistentDataPath() const { return dataFolder_; }
    const std::string& Identifier() const { return identifier_; }
    // Set by the program before the run starts when PersistentDataPath() is a stand-in for a player's
    // folder it could not use: the game then tells the player that this run is not saved.
    DataFolderProblem FolderProblem() const { return dataFolderProblem_; }
    void SetFolderProblem(DataFolderProblem problem) { dataFolderProblem_ = problem; }

    // The player's language as a lower-case ISO 639 code ("en", "id").
    const std::string& SystemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
    // The language of the first set and non-empty of LC_ALL, LC_MESSAGES and LANG: "id_ID.UTF-8" gives
    // "id". "C", "POSIX", nothing set or an unreadable value give "en".
    static std::string DetectSystemLanguage(const EnvironmentLookup& environment = ReadProcessEnvironment);
    // The language part of one locale name, as DetectSystemLanguage reads it.
    static std::string LanguageOfLocale(std::string_view locale);

    // Asks the main loop to stop after the current frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Whether the window has the input focus; a program starts focused.
    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }

    SettingsStore& Settings() { return settings_; }
    const SettingsStore& Settings() const { return settings_; }

  private:
    std::filesystem::path dataFolder_;
    std::string identifier_;
    std::string systemLanguage_;
    DataFolderProblem dataFolderProblem_ = DataFolderProblem::None;
    SettingsStore settings_;
    bool quitRequested_ = false;
    bool focused_ = true;
};

}  // namespace engine
