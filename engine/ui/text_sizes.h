#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/vec2.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Text;
class World;

// How large every text is drawn at the player's text size (the UiSystem's text scale): a text's own size
// × the scale when that fits in its rectangle (wrapped at its width when it wraps), else the largest size
// between the two that fits, and its own size when not even that fits: a text grows as far as its box has
// room and never shrinks. A scale below 1 is applied as it is. One per world
// (`world.Module<TextSizes>()`); answers are remembered per text until its words, size or box change.
class TextSizes {
  public:
    explicit TextSizes(World& world) : world_(world) {}

    // The size `text` is drawn at, in canvas units.
    float ShownFontSize(const Text& text);
    // The rectangle its drawn lines cover, in the element's own space (canvas units, origin at the pivot,
    // y up), placed by its alignment as the lines are drawn.
    UiRect TextBox(const Text& text);

  private:
    struct Fit {
        const void* measurer = nullptr;
        std::string words;
        float fontSize = -1;
        float scale = -1;
        bool bold = false;
        bool wrap = false;
        Vec2 room;
        float shown = 0;
    };

    bool Fits(const Text& text, float fontSize, Vec2 room) const;
    float LargestFitting(const Text& text, float wanted, Vec2 room) const;

    World& world_;
    // Keyed by the text's address; an entry left by a destroyed text is only ever reused by a text with
    // the very same words, size and box, for which its answer is right.
    std::unordered_map<const Text*, Fit> fits_;
};

}  // namespace engine
