/*
 * Opens fonts on demand and owns them until destruction, so the pointers handed out are borrowed
 * and callers must not close them. Text caches by size and weight, Emoji keeps a single font, and
 * both load through Open.
 */
#include "engine/sdl/font_set.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

FontSet::FontSet(FontFiles files) : files_(std::move(files)) {}

// SDL_ttf must still be initialised here, so this object has to go before TTF_Quit runs.
FontSet::~FontSet() {
    for (const auto& [key, font] : text_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (emoji_ != nullptr) {
        TTF_CloseFont(emoji_);
    }
}

int FontSet::ClampTextSize(float pixelSize) {
    // Rounding NaN or infinity to an integer has no meaningful result, so those are caught first.
    if (!std::isfinite(pixelSize)) {
        return kMinTextSize;
    }
    return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinTextSize, kMaxTextSize);
}

TTF_Font* FontSet::Open(const std::filesystem::path& file, int size) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    // Reports are kept per file, not per size: a missing font asked for at ten sizes logs one
    // line.
    if (font == nullptr && !reported_[file]) {
        reported_[file] = true;
        log::Error("cannot open the font {}: {}; text in it is not drawn", file.string(), TTF_GetError());
    }
    return font;
}

TTF_Font* FontSet::Text(int pixelSize, bool bold) {
    const int size = std::clamp(pixelSize, kMinTextSize, kMaxTextSize);
    const auto key = std::make_pair(size, bold);
    if (const auto found = text_.find(key); found != text_.end()) {
        return found->second;
    }
    TTF_Font* font = Open(bold ? files_.bold : files_.regular, size);
    // A null is stored too, so a failed size is not tried again on each call.
    text_.emplace(key, font);
    return font;
}

TTF_Font* FontSet::Emoji() {
    if (!emojiTried_) {
        emojiTried_ = true;
        emoji_ = Open(files_.emoji, kEmojiStrikeSize);
    }
    return emoji_;
}

}  // namespace engine
