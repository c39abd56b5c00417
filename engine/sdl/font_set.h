#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>

namespace engine {

// Where the fonts come from. The defaults are the Debian packages fonts-dejavu-core and
// fonts-noto-color-emoji.
struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

// The open fonts, one per text size and weight, and the colour emoji font. A font that cannot be opened is
// reported once (naming the file and SDL_ttf's reason) and then returns nullptr; callers draw nothing for
// it rather than fail. Needs TTF_Init to have run (SdlSession does it).
class FontSet {
  public:
    // The emoji font has one bitmap strike: whatever size is asked, every glyph is this big, so it is
    // opened once at the strike's size and the pictures are scaled.
    static constexpr int kEmojiStrikeSize = 109;
    static constexpr int kEmojiGlyphWidth = 136;
    static constexpr int kEmojiGlyphHeight = 128;
    // Text sizes are whole pixels in this range.
    static constexpr int kMinTextSize = 4;
    static constexpr int kMaxTextSize = 512;

    explicit FontSet(FontFiles files = {});
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The text font at `pixelSize` (clamped to the range above).
    TTF_Font* Text(int pixelSize, bool bold);
    TTF_Font* Emoji();

    static int ClampTextSize(float pixelSize);

  private:
    TTF_Font* Open(const std::filesystem::path& file, int size);

    FontFiles files_;
    std::map<std::pair<int, bool>, TTF_Font*> text_;
    TTF_Font* emoji_ = nullptr;
    bool emojiTried_ = false;
    std::map<std::filesystem::path, bool> reported_;
};

}  // namespace engine
