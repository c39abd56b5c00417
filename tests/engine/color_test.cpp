/*
 * Checks colour constants, parsing and blending, many of them with static_assert, so a wrong
 * result there stops the build and also proves that the functions work at compile time.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, DefaultIsOpaqueWhite) {
    static_assert(Color{} == Color::White);
    static_assert(Color::Clear.a == 0);
}

TEST(ColorTest, FromRgba8ScalesBytesToUnitChannels) {
    static_assert(Color::FromRgba8(255, 0, 255) == Color{1, 0, 1, 1});
    static_assert(Color::FromRgba8(0, 0, 0, 0) == Color::Clear);
    // 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(Color::FromRgba8(51, 102, 204, 128).g, 0.4f);
}

TEST(ColorTest, FromHexReadsSixOrEightDigits) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color::Red);
    EXPECT_EQ(Color::FromHex("#00ff0080"), Color::FromRgba8(0, 255, 0, 128));
    EXPECT_EQ(Color::FromHex("#aBcDeF"), Color::FromRgba8(0xab, 0xcd, 0xef));
    // The leading # is required, and so are exactly six or eight hex digits after it. Spaces are
    // not skipped at either end.
    for (const char* bad : {"", "#", "FF0000", "#FF000", "#FF00000", "#FF0000FFF", "#GG0000", "# F0000",
                            "#FF0000 ", "#ff00zz80"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(ColorTest, LerpBlendsEveryChannelAndClamps) {
    static_assert(Lerp(Color::Black, Color::White, 0.5f) == Color{0.5f, 0.5f, 0.5f, 1});
    // Alpha is blended like the other channels: a quarter of the way from 0 to 1 is 0.25.
    static_assert(Lerp(Color::Clear, Color::Red, 0.25f) == Color{0.25f, 0, 0, 0.25f});
    static_assert(Lerp(Color::Black, Color::White, 3) == Color::White);
    static_assert(Lerp(Color::Black, Color::White, -3) == Color::Black);
}

}  // namespace
}  // namespace engine
