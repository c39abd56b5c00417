/*
 * Builds the options card on its own canvas, together with the menu button that opens it. An
 * OptionPanel component on the card is the centre: the sliders and choice buttons call its methods
 * through listeners, and the row helpers store their sliders and marks back in its fields. The
 * component therefore has to exist before the rows are added. Opening and closing only switch the
 * shade that holds the card, so the controls are built once and kept.
 */
#include "game/scenes/option_panel_builder.h"

#include <fmt/format.h>

#include "engine/audio/decibels.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/core/text_size.h"
#include "game/presentation/localized_widgets.h"
#include "game/presentation/option_panel.h"
#include "game/presentation/volume_slider.h"
#include "game/scenes/accessibility_rows.h"
#include "game/scenes/back_key.h"
#include "game/scenes/option_rows.h"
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
// 0 dB leaves the signal unchanged, so the slider can lower a volume but not boost it.
constexpr float kLoudestDecibels = 0;
// The rows end at 90 + 4 * 114 = 546, which puts the buttons at 552. It follows from the row
// constants, so a change to the row count or pitch moves the buttons and resizes the card with
// them.
constexpr float kCardButtonsTop = OptionRows::kRowsBottom + 6;
constexpr Vec2 kCardButtonSize{320, 72};
// This gives 2 * 540 + 120 = 1200 by 552 + 72 + 28 = 652. The 120 covers the left margin, the gap
// between the columns and the right margin, 40 each, and has to match the offsets used in
// OptionRows::AddRow.
constexpr Vec2 kCardSize{2 * OptionRows::kColumnWidth + 120, kCardButtonsTop + kCardButtonSize.y + 28};

// The slider is 540 - 40 = 500 wide with 20 free at both ends, and (54 - 28) / 2 = 13 centres it
// in the control area. Only the range is set here, not a starting value.
VolumeSlider* AddVolumeSlider(GameObject& control, std::string name) {
    constexpr Vec2 kSliderSize{OptionRows::kColumnWidth - 40, 28};
    GameObject* object = ui::Element(control, std::move(name),
                                     {20, (OptionRows::kControlHeight - kSliderSize.y) / 2}, kSliderSize);
    auto* slider = object->AddComponent<VolumeSlider>();
    AddSliderParts(*slider, palette::kCream, palette::kGreen, palette::kWoodDark);
    slider->SetMinValue(kQuietestDecibels);
    slider->SetMaxValue(kLoudestDecibels);
    return slider;
}

void AddEffectsRow(OptionRows& rows, OptionPanel& panel) {
    VolumeSlider* sfx = AddVolumeSlider(rows.AddRow(0, "Effects", "options.sfx"), "SfxSlider");
    sfx->onValueChanged.AddPersistentListener([&panel](float level) { panel.SetSfxLevel(level); });
    // The tone is tied to the release and not to the value change, so one drag, which can change
    // the value many times, does not start a tone for every step.
    sfx->onRelease.AddPersistentListener([&panel] { panel.PlayTestTone(); });
    panel.sfxSlider = sfx;
}

void AddMusicRow(OptionRows& rows, OptionPanel& panel) {
    VolumeSlider* music = AddVolumeSlider(rows.AddRow(0, "Music", "options.music"), "MusicSlider");
    music->onValueChanged.AddPersistentListener([&panel](float level) { panel.SetMusicLevel(level); });
    panel.musicSlider = music;
}

void AddLanguageRow(OptionRows& rows, OptionPanel& panel) {
    const ScreenTexts& texts = rows.Texts();
    const std::vector<GameObject*> marks = AddChoiceButtons(
        rows.AddRow(0, "Language", "options.language"),
        {{"IndonesianButton", texts.Get("options.indonesian"), [&panel] { panel.SetLanguage(kIndonesian); }},
         {"EnglishButton", texts.Get("options.english"), [&panel] { panel.SetLanguage(kEnglish); }}});
    // The marks come back in the order of the choices above, so slot 0 is Indonesian and slot 1
    // English. Reordering the buttons means reordering these slots too.
    panel.selector[0] = marks[0];
    panel.selector[1] = marks[1];
}

// Makes one button for each entry of TextSize::kPercents. An entry of 100, for example, gives the
// name "Size100" and the caption "100 %", which is the same text in both languages. The listener
// copies `percent`, because the loop variable is gone by the time of a click.
void AddTextSizeRow(OptionRows& rows, OptionPanel& panel) {
    std::vector<OptionChoice> choices;
    for (const int percent : TextSize::kPercents) {
        const std::string caption = fmt::format("{} %", percent);
        choices.push_back({fmt::format("Size{}", percent), LocalizedText{caption, caption},
                           [&panel, percent] { panel.SetTextSize(percent); }});
    }
    const std::vector<GameObject*> marks =
        AddChoiceButtons(rows.AddRow(0, "TextSize", "options.textSize"), choices);
    // Slot k belongs to entry k of kPercents, so textSizeSelector needs at least as many slots as
    // there are percentages.
    for (std::size_t k = 0; k < marks.size(); ++k) {
        panel.textSizeSelector[k] = marks[k];
    }
}

void AddCardButtons(GameObject& card, GameObject& shade, OptionPanel& panel, const ScreenTexts& texts) {
    GameObject* reset = ui::Element(card, "ResetButton", {40, kCardButtonsTop}, kCardButtonSize);
    localized::AddButton(*reset, texts.Get("options.reset"), palette::kAccent, 24)
        ->onClick.AddPersistentListener([&panel] { panel.AskResetSave(); });
    // Aligned to the right: 1200 - 40 - 320 = 840, so the button ends at 1160, level with the
    // right edge of the second column.
    GameObject* close = ui::Element(card, "CloseButton",
                                    {kCardSize.x - 40 - kCardButtonSize.x, kCardButtonsTop}, kCardButtonSize);
    // Hiding the shade takes the card with it. The reference is to the scene object itself and not
    // to a local pointer, so it still holds after the builder has returned.
    localized::AddButton(*close, texts.Get("menu.close"), palette::kMuted, 26)
        ->onClick.AddPersistentListener([&shade] { shade.SetActive(false); });
}

}  // namespace

void BuildOptionPanel(engine::Scene& scene, GameObject& menuCanvas, const ScreenTexts& texts) {
    GameObject* layer = ui::MakeCanvas(scene, "Options", kOptionsCanvasOrder);
    GameObject* shade = ui::Filling(*layer, "OptionPanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, kCardSize);
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.04f), palette::kPaper);
    // The listeners added below keep a reference to this component, which lives on the same card
    // as the rows that call it.
    auto* panel = card->AddComponent<OptionPanel>();
    panel->yesLabel = texts.Get("dialog.yes");
    panel->noLabel = texts.Get("dialog.no");
    GameObject* title = ui::Element(*card, "Title", {20, 20}, {kCardSize.x - 40, 56});
    localized::AddLabel(*title, texts.Get("options.title"), 36, palette::kWoodDark)->SetBold(true);

    // The left column: sound, language and text size; the right one: the other ways to play.
    OptionRows rows(*card, texts);
    // The order of these calls is the order on screen, since AddRow puts each row under the last
    // one of its column. The four rows of the left column get their tops at 90, 204, 318 and 432.
    AddEffectsRow(rows, *panel);
    AddMusicRow(rows, *panel);
    AddLanguageRow(rows, *panel);
    AddTextSizeRow(rows, *panel);
    AddColourCuesRow(rows);
    AddRelaxedPaceRow(rows);
    AddLeftHandedRow(rows);
    AddReducedMotionRow(rows);
    AddCardButtons(*card, *shade, *panel, texts);
    CloseOnBackKey(*shade);
    shade->SetActive(false);

    // On the awning at the top left, clear of the wallet below it and the bonus button at the right.
    GameObject* open = ui::Anchored(menuCanvas, "OptionsButton", {0, 1}, {20, -8}, {220, 52});
    // The button belongs to the menu's canvas and not to the shade, so it stays available while
    // the panel is hidden. The pointer is captured by value because the local variable ends with
    // this function.
    localized::AddButton(*open, texts.Get("options.button"), palette::kWoodDark, 24)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(true); });
}

}  // namespace sarvoli
