#include "game/scenes/shop_panels.h"

#include "engine/ui/ui_builder.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;

// Over the menu screen, under the notices.
constexpr int kShopCanvasOrder = 40;

}  // namespace

void BuildShopPanels(engine::Scene& scene, const GameAssets& /*assets*/) {
    GameObject* layer = ui::MakeCanvas(scene, "ShopPanels", kShopCanvasOrder);
    scene.CreateObject("UpgradeManager")->AddComponent<UpgradeManager>(UpgradeManager::Wiring{layer});
}

}  // namespace sarvoli
