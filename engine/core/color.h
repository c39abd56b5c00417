#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with channels in [0, 1]; alpha 1 is opaque. The default colour is opaque white, so a sprite
// drawn with a default colour shows its own pixels unchanged.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Gray;

    static constexpr Color FromRgba8(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    // Reads "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nullopt for anything else.
    static constexpr std::optional<Color> FromHex(std::string_view text);

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};

namespace color_detail {

constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The byte written as two hex digits at text[0..1], or nullopt.
constexpr std::optional<std::uint8_t> HexByte(std::string_view text) {
    const int high = HexDigitValue(text[0]);
    const int low = HexDigitValue(text[1]);
    if (high < 0 || low < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace color_detail

constexpr std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    const auto red = color_detail::HexByte(text.substr(1, 2));
    const auto green = color_detail::HexByte(text.substr(3, 2));
    const auto blue = color_detail::HexByte(text.substr(5, 2));
    const auto alpha = text.size() == 9 ? color_detail::HexByte(text.substr(7, 2)) : std::uint8_t{255};
    if (!red || !green || !blue || !alpha) {
        return std::nullopt;
    }
    return FromRgba8(*red, *green, *blue, *alpha);
}

// Interpolates every channel from `from` (t = 0) to `to` (t = 1); t is clamped to [0, 1].
constexpr Color Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
