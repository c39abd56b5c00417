#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads one environment variable: nullopt when it is not set. Code that depends on the environment takes
// one of these, so tests hand in a table instead of changing the process environment.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment (getenv).
std::optional<std::string> ReadProcessEnvironment(std::string_view name);

}  // namespace engine
