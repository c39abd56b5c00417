// libFuzzer target: any text as the stored settings file. Reading must never crash, hang or throw; what it
// accepts must be written and read back unchanged, and no warning may quote the file whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log_capture.h"
#include "engine/core/settings_store.h"

namespace {

// A warning names the file and a key and shows the start of a value.
constexpr std::size_t kLongestWarning = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::SettingsStore;
    const engine::LogCapture log;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t badEntries = 0;
    const std::optional<SettingsStore::Values> values =
        SettingsStore::ReadText(text, "settings.json", badEntries);
    for (const auto& line : log.Lines()) {
        if (line.text.size() > kLongestWarning) {
            std::abort();
        }
    }
    if (!values) {
        return 0;
    }
    std::size_t badAgain = 0;
    const std::optional<SettingsStore::Values> again =
        SettingsStore::ReadText(SettingsStore::WriteText(*values), "settings.json", badAgain);
    if (!again || badAgain != 0 || *again != *values) {
        std::abort();
    }
    return 0;
}
