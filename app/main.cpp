#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

constexpr int kBadCommandLine = 2;

bool DisplayAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const sarvoli::app::ParseResult parsed = sarvoli::app::ParseCommandLine(args);
    if (!parsed.options) {
        fmt::print(stderr, "sarvoli: {}\n\n{}", parsed.error, sarvoli::app::Usage());
        return kBadCommandLine;
    }
    const sarvoli::app::Options& options = *parsed.options;
    if (options.help) {
        fmt::print("{}", sarvoli::app::Usage());
        return EXIT_SUCCESS;
    }
    if (options.version) {
        fmt::print("{}\n", sarvoli::app::VersionText());
        return EXIT_SUCCESS;
    }
    if (!options.headless && !DisplayAvailable()) {
        fmt::print(stderr,
                   "sarvoli: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Run it in a desktop session, under a virtual display (xvfb-run scripts/play.sh), "
                   "or without a window with --headless.\n");
        return EXIT_FAILURE;
    }
    fmt::print(stderr, "sarvoli: the game is not wired to this program yet\n");
    return EXIT_FAILURE;
}
