#include "game/scenes/privacy_dialog_builder.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/animate_ui.h"
#include "game/presentation/button_label.h"
#include "game/presentation/privacy_dialog.h"
#include "game/scenes/back_key.h"
#include "game/scenes/palette.h"
#include "game/scenes/slider_parts.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the title's own canvas, under the notices (50).
constexpr int kPrivacyCanvasOrder = 30;
constexpr Vec2 kCardSize{760, 500};
// Ages on the slider, in years; it starts at the youngest.
constexpr float kYoungestAge = 0;
constexpr float kOldestAge = 100;

engine::Button* AnswerButton(GameObject& card, std::string name, float offset, const LocalizedText& label,
                             Color color) {
    GameObject* object = ui::Anchored(card, std::move(name), {0.5f, 0}, {offset, 64}, {260, 76});
    engine::Button* button =
        ui::AddButton(*object, Localized(SessionOf(object->world()), label), color, Color::White, 28);
    object->AddComponent<ButtonLabel>(label);
    return button;
}

engine::Text* CardText(GameObject& card, std::string name, Vec2 topLeft, Vec2 size, float fontSize) {
    GameObject* object = ui::Element(card, std::move(name), topLeft, size);
    return ui::AddLabel(*object, "", fontSize, palette::kInk);
}

}  // namespace

void BuildPrivacyDialog(engine::Scene& scene, const ScreenTexts& texts) {
    GameObject* layer = ui::MakeCanvas(scene, "Privacy", kPrivacyCanvasOrder);
    // The shade takes every tap, so the title waits for the answer.
    GameObject* dialog = ui::Filling(*layer, "PrivacyDialog");
    dialog->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* card = ui::Anchored(*dialog, "Panel", {0.5f, 0.5f}, {}, kCardSize);
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.06f), palette::kPaper);

    PrivacyDialog::Wiring wiring;
    wiring.titleText = CardText(*card, "Title", {20, 20}, {kCardSize.x - 40, 56}, 36);
    wiring.titleText->SetBold(true);
    wiring.titleText->color = palette::kWoodDark;
    wiring.descText = CardText(*card, "Description", {50, 86}, {kCardSize.x - 100, 150}, 25);
    wiring.descText->SetWrap(true);
    wiring.ageText = CardText(*card, "Age", {50, 246}, {kCardSize.x - 100, 44}, 30);
    GameObject* age = ui::Element(*card, "AgeSlider", {100, 306}, {kCardSize.x - 200, 32});
    wiring.ageSlider = age->AddComponent<engine::Slider>();
    AddSliderParts(*wiring.ageSlider, palette::kCream, palette::kAccent, palette::kWoodDark);
    wiring.ageSlider->SetMinValue(kYoungestAge);
    wiring.ageSlider->SetMaxValue(kOldestAge);
    wiring.agreeButton = AnswerButton(*card, "AgreeButton", 150, texts.Get("privacy.agree"), palette::kGreen);
    wiring.disagreeButton =
        AnswerButton(*card, "DisagreeButton", -150, texts.Get("privacy.disagree"), palette::kMuted);

    // It pops up when shown and shrinks away once answered.
    dialog->transform().SetLocalScale({0, 0});
    auto* pop = dialog->AddComponent<AnimateUI>();
    pop->animType = AnimType::Scale;
    pop->targetScale = {1, 1};
    pop->easeType = engine::Ease::OutBack;
    pop->duration = 0.4f;
    pop->onEnable = true;
    dialog->AddComponent<PrivacyDialog>(
        wiring, PrivacyDialog::Texts{texts.Get("privacy.title"), texts.Get("privacy.age"),
                                     texts.Get("privacy.desc")});
    // The back key closes the question as it closes any panel (on the title, once the menu tutorial is
    // done), unanswered: it is asked again on the next entry to the title.
    CloseOnBackKey(*dialog);
}

}  // namespace sarvoli
