/*
 * Gives tests a replacement for the process environment: a lookup function backed by a map.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/environment.h"

namespace engine::testkit {

// An environment that holds exactly `variables`.
inline EnvironmentLookup FakeEnvironment(std::map<std::string, std::string, std::less<>> variables) {
    // The lookup owns the map, so it stays valid after this function returns.
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

}  // namespace engine::testkit
