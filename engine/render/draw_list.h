#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/description.h"
#include "engine/core/vec2.h"
#include "engine/render/sprite.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One thing to draw, already placed in screen pixels (origin top left, y down). World sprites and every
// canvas are flattened into one list in drawing order; the backend draws it front to back as given.
struct DrawCommand {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;

    Vec2 centre;         // screen pixels
    Vec2 size;           // screen pixels, before rotation
    float rotation = 0;  // degrees, counter-clockwise on screen
    Color tint = Color::White;
    std::optional<ScreenRect> clip;  // scroll views clip their content
    // How much of the size comes from the element's own scaling (a panel popping in) rather than from its
    // canvas: the picture (a shape, a text) is made at size / pictureScale and drawn pictureScale times
    // larger, so an element being scaled reuses the pictures of its resting size instead of making new
    // ones every frame.
    float pictureScale = 1;
    // pictureScale when it can divide a size (a broken or zero scale counts as none).
    float UsablePictureScale() const {
        return std::isfinite(pictureScale) && pictureScale > 0 ? pictureScale : 1;
    }

    // Sprite.
    Sprite sprite;
    bool preserveAspect = false;
    bool flipX = false;  // mirrored left to right, before rotation
    bool flipY = false;  // mirrored top to bottom, before rotation
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;          // 0..1
    bool fillClockwise = true;     // radial fills
    float fillOriginDegrees = 90;  // radial fills start at the top by default

    // Text: `size` is the box the text is laid out in.
    std::string text;
    float fontSize = 24;  // pixels at the current screen scale
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor = Color::Black;
};

// Whether two lists draw the same picture, comparing positions and sizes at whole pixels, angles at
// hundredths of a degree and colours at 8 bits a channel: a frame that looks the same as the one on
// screen need not be drawn again.
bool LooksTheSame(const DrawList& a, const DrawList& b);

}  // namespace engine
