/*
 * Converts the accessibility choices to and from stored settings and reads them from a
 * command-line list. Read, Write and Parse all walk kOptions and reach the fields through its
 * member pointers, so a choice added to that table needs no change here.
 */
#include "game/core/accessibility.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/settings_store.h"

namespace sarvoli {

Accessibility Accessibility::Read(const engine::SettingsStore& settings) {
    Accessibility read;
    for (const Option& option : kOptions) {
        // A missing key counts as 0 and so as off; a stored 2 is off as well.
        read.*option.field = settings.GetInt(option.key, 0) == 1;
    }
    return read;
}

void Accessibility::Write(engine::SettingsStore& settings) const {
    for (const Option& option : kOptions) {
        settings.SetInt(option.key, this->*option.field ? 1 : 0);
    }
}

std::optional<Accessibility> Accessibility::Parse(std::string_view list, std::string* error) {
    Accessibility parsed;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const auto* option = std::ranges::find(kOptions, name, &Option::name);
        const bool known = option != kOptions.end();
        // An empty name, as in "relaxed,,left-handed", is simply unknown. The last test catches
        // "relaxed,", where nothing is left after the comma and the loop would otherwise end as if
        // the list were complete.
        if (!known || parsed.*option->field || (comma != std::string_view::npos && rest.empty())) {
            if (error) {
                *error = fmt::format(
                    "a list of colour-cues, relaxed, left-handed and reduced-motion, each at most once, got "
                    "'{}'",
                    list);
            }
            return std::nullopt;
        }
        parsed.*option->field = true;
    }
    return parsed;
}

}  // namespace sarvoli
