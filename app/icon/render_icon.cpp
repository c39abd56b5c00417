// The build's icon step: `sarvoli_icon SIZE FILE` draws the game's icon at SIZE × SIZE pixels into the PNG
// FILE, so the installed icons are the game's own drawing at every size.
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/app_icon.h"
#include "engine/sdl/sdl_session.h"

namespace {

constexpr int kLargestIcon = 1024;

}  // namespace

int main(int argc, char** argv) {
    int size = 0;
    const std::string_view sizeText = argc == 3 ? argv[1] : "";
    const auto [end, failure] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 3 || failure != std::errc{} || end != sizeText.data() + sizeText.size() || size < 16 ||
        size > kLargestIcon) {
        fmt::print(stderr, "usage: sarvoli_icon SIZE FILE (SIZE from 16 to {} pixels)\n", kLargestIcon);
        return 2;
    }
    std::string error;
    const auto session = engine::SdlSession::Start(engine::SdlSession::Video::Headless, &error);
    const auto icon = session ? sarvoli::app::DrawAppIcon(size, error) : nullptr;
    if (icon) {
        error = icon->SavePng(argv[2]);
    }
    if (!error.empty()) {
        fmt::print(stderr, "sarvoli_icon: {}\n", error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
