#pragma once

#include "engine/core/color.h"

// The stall's colours: warm woods and creams, saturated accents for buttons, red only for warnings.
namespace sarvoli::palette {

inline constexpr engine::Color kCream = engine::Color::FromRgba8(255, 246, 230);
inline constexpr engine::Color kPaper = engine::Color::FromRgba8(255, 251, 243);
inline constexpr engine::Color kSky = engine::Color::FromRgba8(150, 205, 235);
inline constexpr engine::Color kWood = engine::Color::FromRgba8(160, 100, 58);
inline constexpr engine::Color kWoodDark = engine::Color::FromRgba8(112, 66, 36);
inline constexpr engine::Color kInk = engine::Color::FromRgba8(70, 45, 30);
// The button colours carry white labels at 4.5 : 1 or more.
inline constexpr engine::Color kAccent = engine::Color::FromRgba8(190, 74, 28);
inline constexpr engine::Color kGreen = engine::Color::FromRgba8(52, 122, 54);
inline constexpr engine::Color kMuted = engine::Color::FromRgba8(116, 98, 86);
inline constexpr engine::Color kShade = engine::Color::FromRgba8(30, 20, 10, 170);

}  // namespace sarvoli::palette
