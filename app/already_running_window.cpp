/*
 * Loads the game's assets and shows one message window whose text is picked by the player's
 * language. The language comes from decoding the saved progress directly, without a
 * ProgressManager, so the other copy's folder is only read. A save that is absent or does not
 * decode leads to the system's language instead.
 */
#include "app/already_running_window.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/build_list.h"
#include "engine/core/application.h"
#include "engine/core/regular_file.h"
#include "engine/sdl/message_window.h"
#include "game/core/progress_manager.h"
#include "game/core/save_codec.h"
#include "game/core/save_file.h"

namespace sarvoli::app {
namespace {

// The language the game would show: the saved one, read without the save file's repairs.
int PlayerLanguage(const std::filesystem::path& playerFolder) {
    const std::optional<std::string> bytes =
        engine::ReadRegularFile(playerFolder / ProgressManager::kSaveFileName, nullptr, SaveFile::kMaxBytes);
    if (bytes) {
        const SaveDecodeResult decoded =
            DecodeSavedData({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
        // The result indexes the alreadyRunning texts, so another stored value must fall through
        // to the system's language.
        if (decoded.record && (decoded.record->lang == kIndonesian || decoded.record->lang == kEnglish)) {
            return decoded.record->lang;
        }
    }
    return engine::Application::DetectSystemLanguage() == "id" ? kIndonesian : kEnglish;
}

}  // namespace

void ShowAlreadyRunningWindow(const Options& options, const std::filesystem::path& playerFolder) {
    std::string error;
    const std::shared_ptr<const GameAssets> assets = LoadAssets(options, error);
    // Without assets there are no texts, so no window opens.
    if (assets) {
        engine::ShowMessageWindow("Sarvoli", assets->texts.alreadyRunning[PlayerLanguage(playerFolder)]);
    }
}

}  // namespace sarvoli::app
