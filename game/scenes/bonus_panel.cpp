#include "game/scenes/bonus_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"
#include "game/shop/bonus_menu.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;

// Over the shop panels (40), under the notices (50).
constexpr int kBonusCanvasOrder = 45;

}  // namespace

void BuildBonusMenu(engine::Scene& scene, const ScreenTexts& texts) {
    GameObject* holder = ui::MakeCanvas(scene, "BonusMenu", kBonusCanvasOrder);
    holder->AddComponent<BonusMenu>();
    GameObject* shade = ui::Filling(*holder, "BonusPanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, {640, 360});
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kPaper);
    GameObject* title = ui::Element(*card, "Title", {20, 20}, {600, 56});
    localized::AddLabel(*title, texts.Get("bonus.title"), 36, palette::kWoodDark)->SetBold(true);
    GameObject* message = ui::Element(*card, "Message", {40, 90}, {560, 150});
    localized::AddLabel(*message, texts.Get("bonus.message"), 26, palette::kInk)->SetWrap(true);
    GameObject* close = ui::Anchored(*card, "CloseButton", {0.5f, 0}, {0, 56}, {220, 72});
    localized::AddButton(*close, texts.Get("menu.close"), palette::kAccent)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    shade->SetActive(false);
}

}  // namespace sarvoli
