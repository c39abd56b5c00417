/*
 * Reads process environment variables into owned strings; a variable set to nothing gives an empty
 * string.
 */
#include "engine/core/environment.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> ReadProcessEnvironment(std::string_view name) {
    // getenv needs a terminated name, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace engine
