#include "engine/core/application.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::string_view kDefaultLanguage = "en";

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

Application::Application(std::filesystem::path dataFolder, std::string identifier,
                         const EnvironmentLookup& environment)
    : dataFolder_(std::move(dataFolder)),
      identifier_(std::move(identifier)),
      systemLanguage_(DetectSystemLanguage(environment)),
      settings_(dataFolder_ / "settings.json") {
    settings_.Load();
}

std::string Application::DetectSystemLanguage(const EnvironmentLookup& environment) {
    // The order in which the C library itself picks the language of messages.
    constexpr std::array kVariables = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* variable : kVariables) {
        const auto value = environment(variable);
        if (value && !value->empty()) {
            return LanguageOfLocale(*value);
        }
    }
    return std::string(kDefaultLanguage);
}

std::string Application::LanguageOfLocale(std::string_view locale) {
    // A locale name is language[_territory][.codeset][@modifier]; the language is two or three letters,
    // which also turns away "C" and "POSIX".
    const std::size_t end = std::min(locale.find_first_of("_.@"), locale.size());
    const std::string_view language = locale.substr(0, end);
    const bool wellFormed =
        language.size() >= 2 && language.size() <= 3 && std::ranges::all_of(language, IsAsciiLetter);
    if (!wellFormed) {
        return std::string(kDefaultLanguage);
    }
    std::string lowered(language);
    std::ranges::transform(lowered, lowered.begin(), ToLowerAscii);
    return lowered;
}

}  // namespace engine
