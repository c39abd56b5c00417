#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "game/assets/art_assets.h"
#include "game/core/localized_text.h"

namespace engine {
class Text;
}

// Pieces several screens share: the stall's backdrop and localised labels.
namespace sarvoli::screen_decor {

// The morning street, the stall's striped awning along the top and its wooden counter across the bottom.
void AddStallBackdrop(engine::GameObject& canvas, const ArtAssets& art);
// A label at `anchor` of `parent` that follows the player's language.
engine::Text* AddLocalizedLabel(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                                engine::Vec2 offset, engine::Vec2 size, const LocalizedText& text,
                                float fontSize, engine::Color color);

}  // namespace sarvoli::screen_decor
