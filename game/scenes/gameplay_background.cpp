#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/background_handler.h"
#include "game/scenes/gameplay_parts.h"

namespace sarvoli {

namespace {

using engine::GameObject;
using engine::Vec2;

// Behind everything else of the level: the street's picture covers the view's 12.8 × 7.2 m with a margin.
constexpr int kStreetOrder = -100;
constexpr Vec2 kStreetSize{14, 7.4f};

// The street of one time of day; the second version is its mirror image, so two levels in a row at the same
// time of day need not look alike.
engine::Template Street(const std::string& name, const engine::Sprite& picture, bool mirrored) {
    return {name, false, [picture, mirrored](GameObject& root) {
                GameObject* street = root.scene()->CreateObject("Street", &root);
                auto* renderer = street->AddComponent<engine::SpriteRenderer>(picture, kStreetSize);
                renderer->sortingOrder = kStreetOrder;
                renderer->flipX = mirrored;
            }};
}

std::vector<engine::Template> Versions(const ArtAssets& art, const std::string& name) {
    const engine::Sprite picture = ArtAssets::Find(art.streets, name);
    return {Street(name, picture, false), Street(name, picture, true)};
}

}  // namespace

void BuildGameplayBackground(GameplayParts& parts) {
    auto* handler = parts.scene.CreateObject("Background")->AddComponent<BackgroundHandler>();
    const ArtAssets& art = parts.assets.art;
    handler->backgroundDay = Versions(art, "Day");
    handler->backgroundNoon = Versions(art, "Noon");
    handler->backgroundNight = Versions(art, "Night");
}

}  // namespace sarvoli
