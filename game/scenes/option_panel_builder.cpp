#include "game/scenes/option_panel_builder.h"

#include "engine/audio/decibels.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/button_label.h"
#include "game/presentation/localized_widgets.h"
#include "game/presentation/option_panel.h"
#include "game/presentation/volume_slider.h"
#include "game/scenes/back_key.h"
#include "game/scenes/palette.h"
#include "game/scenes/slider_parts.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the menu and the shop panels (40), under the bonus panel (45) and the notices (50), so the reset
// question shows in front of the panel.
constexpr int kOptionsCanvasOrder = 42;
// The sliders' range in decibels: from silent to the mixer's own level.
constexpr float kQuietestDecibels = engine::kSilentDecibels;
constexpr float kLoudestDecibels = 0;
constexpr Vec2 kCardSize{760, 470};

// A button whose caption is written in the player's language when its scene starts.
engine::Button* LabelledButton(GameObject& object, const LocalizedText& label, Color color, float fontSize) {
    engine::Button* button = ui::AddButton(object, Localized(label), color, Color::White, fontSize);
    object.AddComponent<ButtonLabel>(label);
    return button;
}

VolumeSlider* AddVolumeSlider(GameObject& card, std::string name, Vec2 topLeft) {
    GameObject* object = ui::Element(card, std::move(name), topLeft, {380, 28});
    auto* slider = object->AddComponent<VolumeSlider>();
    AddSliderParts(*slider, palette::kCream, palette::kGreen, palette::kWoodDark);
    slider->SetMinValue(kQuietestDecibels);
    slider->SetMaxValue(kLoudestDecibels);
    return slider;
}

void RowLabel(GameObject& card, std::string name, float top, const LocalizedText& text) {
    GameObject* label = ui::Element(card, std::move(name), {40, top}, {260, 48});
    localized::AddLabel(*label, text, 28, palette::kInk, engine::TextAlign::Left);
}

// A language button with the mark that shows it is the chosen one.
GameObject* LanguageButton(GameObject& card, std::string name, float left, const LocalizedText& label,
                           OptionPanel& panel, int langID) {
    GameObject* object = ui::Element(card, std::move(name), {left, 226}, {200, 60});
    LabelledButton(*object, label, palette::kWood, 22)->onClick.AddPersistentListener([&panel, langID] {
        panel.SetLanguage(langID);
    });
    GameObject* mark = ui::Element(*object, "Selected", {174, -12}, {36, 36});
    ui::AddPicture(*mark, engine::MakeEmojiSprite("✅"));
    return mark;
}

void BuildCard(GameObject& card, OptionPanel& panel, const ScreenTexts& texts) {
    GameObject* title = ui::Element(card, "Title", {20, 20}, {kCardSize.x - 40, 56});
    localized::AddLabel(*title, texts.Get("options.title"), 36, palette::kWoodDark)->SetBold(true);

    RowLabel(card, "SfxLabel", 96, texts.Get("options.sfx"));
    VolumeSlider* sfx = AddVolumeSlider(card, "SfxSlider", {320, 106});
    sfx->onValueChanged.AddPersistentListener([&panel](float level) { panel.SetSfxLevel(level); });
    sfx->onRelease.AddPersistentListener([&panel] { panel.PlayTestTone(); });
    panel.sfxSlider = sfx;

    RowLabel(card, "MusicLabel", 160, texts.Get("options.music"));
    VolumeSlider* music = AddVolumeSlider(card, "MusicSlider", {320, 170});
    music->onValueChanged.AddPersistentListener([&panel](float level) { panel.SetMusicLevel(level); });
    panel.musicSlider = music;

    RowLabel(card, "LanguageLabel", 232, texts.Get("options.language"));
    panel.selector[0] =
        LanguageButton(card, "IndonesianButton", 320, texts.Get("options.indonesian"), panel, kIndonesian);
    panel.selector[1] =
        LanguageButton(card, "EnglishButton", 530, texts.Get("options.english"), panel, kEnglish);

    GameObject* reset = ui::Element(card, "ResetButton", {40, 350}, {320, 72});
    LabelledButton(*reset, texts.Get("options.reset"), palette::kAccent, 24)
        ->onClick.AddPersistentListener([&panel] { panel.AskResetSave(); });
}

}  // namespace

void BuildOptionPanel(engine::Scene& scene, GameObject& menuCanvas, const ScreenTexts& texts) {
    GameObject* layer = ui::MakeCanvas(scene, "Options", kOptionsCanvasOrder);
    GameObject* shade = ui::Filling(*layer, "OptionPanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, kCardSize);
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.06f), palette::kPaper);
    auto* panel = card->AddComponent<OptionPanel>();
    panel->yesLabel = texts.Get("dialog.yes");
    panel->noLabel = texts.Get("dialog.no");
    BuildCard(*card, *panel, texts);
    GameObject* close = ui::Element(*card, "CloseButton", {kCardSize.x - 360, 350}, {320, 72});
    LabelledButton(*close, texts.Get("menu.close"), palette::kMuted, 26)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    CloseOnBackKey(*shade);
    shade->SetActive(false);

    // On the awning at the top left, clear of the wallet below it and the bonus button at the right.
    GameObject* open = ui::Anchored(menuCanvas, "OptionsButton", {0, 1}, {20, -8}, {220, 52});
    LabelledButton(*open, texts.Get("options.button"), palette::kWoodDark, 24)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(true); });
}

}  // namespace sarvoli
