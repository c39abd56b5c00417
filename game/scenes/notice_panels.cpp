/*
 * Lays three full-screen overlays under one canvas, for a message, a question and the pause, and
 * gathers pointers to their parts in a NoticeManager::Wiring that the caller gets back. Each
 * overlay is one shaded object with everything else parented under it, so switching that object on
 * or off takes the whole overlay along. The buttons leave here without click listeners and have to
 * be connected through the wiring. The volume sliders are already connected, as each one drives a
 * VolumeControl on its own object.
 */
#include "game/scenes/notice_panels.h"

#include "engine/audio/decibels.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/localized_label.h"
#include "game/presentation/volume_control.h"
#include "game/scenes/palette.h"
#include "game/scenes/slider_parts.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{600, 320};
// Three buttons in a row fit the panel: with centres at -190, 0 and 190 the gaps are 190 - 170 =
// 20, and the outer edges at 275 stay inside the panel's half width of 300.
constexpr Vec2 kButtonSize{170, 64};
constexpr float kButtonStep = 190;  // between the centres of two buttons side by side

// A dimmed full-screen layer that also catches taps, so nothing behind an open panel reacts.
GameObject* Shade(GameObject& canvas, std::string name) {
    GameObject* shade = ui::Filling(canvas, std::move(name));
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    return shade;
}

GameObject* Panel(GameObject& parent) {
    GameObject* panel = ui::Anchored(parent, "Panel", {0.5f, 0.5f}, {}, kPanelSize);
    panel->AddComponent<engine::Image>(ui::RoundedBox(engine::Color::White, 0.12f), palette::kPaper);
    return panel;
}

// The text starts empty and is filled later through the pointer kept in the wiring. A margin of 30
// on both sides leaves 600 - 60 = 540 for a line before it wraps.
engine::Text* PanelText(GameObject& panel, std::string name) {
    GameObject* object = ui::Element(panel, std::move(name), {30, 28}, {kPanelSize.x - 60, 180});
    engine::Text* text = ui::AddLabel(*object, "", 30, palette::kInk);
    text->SetWrap(true);
    return text;
}

// The caption is written once at build time, and a LocalizedLabel holding the same text goes on
// the button's child. That child must be called "Label", because the result of Find is used
// directly.
engine::Button* PanelButton(GameObject& panel, std::string name, float x, const LocalizedText& label,
                            engine::Color color) {
    GameObject* object = ui::Anchored(panel, std::move(name), {0.5f, 0}, {x, 56}, kButtonSize);
    engine::Button* button = ui::AddButton(*object, Localized(SessionOf(object->world()), label), color);
    object->Find("Label")->AddComponent<LocalizedLabel>(label);
    return button;
}

// The callers put the centres 290 apart, which leaves 30 between buttons that are 260 wide. As in
// PanelButton, the child "Label" has to exist.
engine::Button* PauseButton(GameObject& pause, std::string name, float x, const LocalizedText& label,
                            engine::Color color) {
    GameObject* object = ui::Anchored(pause, std::move(name), {0.5f, 0.5f}, {x, -150}, {260, 80});
    engine::Button* button = ui::AddButton(*object, Localized(SessionOf(object->world()), label), color);
    object->Find("Label")->AddComponent<LocalizedLabel>(label);
    return button;
}

// One volume of the pause screen: its name, and a slider bound to the mixer's `parameter`.
void PauseVolume(GameObject& pause, std::string name, float y, const LocalizedText& label,
                 std::string parameter) {
    // Across the row's 800, the caption takes 0 to 300 and the slider 320 to 800. Its top at (56 -
    // 28) / 2 = 14 centres the slider on the row's height.
    GameObject* row = ui::Anchored(pause, std::move(name), {0.5f, 0.5f}, {0, y}, {800, 56});
    GameObject* caption = ui::Element(*row, "Label", {0, 0}, {300, 56});
    ui::AddLabel(*caption, Localized(SessionOf(caption->world()), label), 30, palette::kCream,
                 engine::TextAlign::Left)
        ->SetBold(true);
    caption->AddComponent<LocalizedLabel>(label);
    GameObject* control = ui::Element(*row, "Slider", {320, 14}, {480, 28});
    auto* slider = control->AddComponent<engine::Slider>();
    AddSliderParts(*slider, palette::kCream, palette::kGreen, palette::kWoodDark);
    slider->SetMinValue(engine::kSilentDecibels);
    slider->SetMaxValue(0);
    auto* volume = control->AddComponent<VolumeControl>(std::move(parameter));
    // The slider and the VolumeControl sit on the same object, so the raw pointer held by the
    // listener lives as long as the slider that calls it.
    slider->onValueChanged.AddPersistentListener([volume](float decibels) { volume->SetVolume(decibels); });
}

// The level's pause screen: go on, play the level again from its start, or leave for the menu, and the
// two volumes to set without leaving the level.
void BuildPauseScreen(GameObject& canvas, const ScreenTexts& texts, NoticeManager::Wiring& wiring) {
    GameObject* pause = Shade(canvas, "PauseScreen");
    GameObject* title = ui::Anchored(*pause, "Title", {0.5f, 0.5f}, {0, 190}, {600, 100});
    ui::AddLabel(*title, Localized(SessionOf(title->world()), texts.Get("pause.title")), 64, palette::kCream)
        ->SetBold(true);
    title->AddComponent<LocalizedLabel>(texts.Get("pause.title"));
    PauseVolume(*pause, "Effects", 80, texts.Get("options.sfx"), "sfxVolume");
    PauseVolume(*pause, "Music", 0, texts.Get("options.music"), "musicVolume");
    wiring.restartButton =
        PauseButton(*pause, "RestartButton", -290, texts.Get("pause.restart"), palette::kWood);
    wiring.resumeButton = PauseButton(*pause, "ResumeButton", 0, texts.Get("pause.resume"), palette::kGreen);
    wiring.menuButton = PauseButton(*pause, "MenuButton", 290, texts.Get("pause.menu"), palette::kAccent);
    wiring.pauseScreen = pause;
    // Hidden once it is complete; whoever holds wiring.pauseScreen switches it on.
    pause->SetActive(false);
}

}  // namespace

NoticeManager::Wiring BuildNoticePanels(GameObject& canvas, const ScreenTexts& texts) {
    NoticeManager::Wiring wiring;

    GameObject* notice = Shade(canvas, "Notice");
    GameObject* noticePanel = Panel(*notice);
    wiring.notice = notice;
    wiring.noticeText = PanelText(*noticePanel, "NoticeText");
    // This is the rectangle of the inner panel, not of the shade around it, so moving or resizing
    // it leaves the dimmed area as it is.
    wiring.noticeLayout = noticePanel->GetComponent<engine::RectTransform>();
    wiring.msgBox = PanelButton(*noticePanel, "MsgBox", 0, texts.Get("notice.ok"), palette::kGreen);

    GameObject* dialog = Shade(canvas, "DialogBox");
    GameObject* dialogPanel = Panel(*dialog);
    wiring.dialogBox = dialog;
    wiring.dialogText = PanelText(*dialogPanel, "DialogText");
    wiring.dialogLayout = dialogPanel->GetComponent<engine::RectTransform>();
    wiring.yes = PanelButton(*dialogPanel, "Yes", -kButtonStep, texts.Get("dialog.yes"), palette::kGreen);
    wiring.no = PanelButton(*dialogPanel, "No", 0, texts.Get("dialog.no"), palette::kAccent);
    wiring.custom =
        PanelButton(*dialogPanel, "Custom", kButtonStep, texts.Get("dialog.other"), palette::kWood);
    // The spacing and the two captions travel with the buttons, so the manager can work from the
    // same values the dialog was laid out with.
    wiring.buttonStep = kButtonStep;
    wiring.yesLabel = texts.Get("dialog.yes");
    wiring.noLabel = texts.Get("dialog.no");

    BuildPauseScreen(canvas, texts, wiring);
    return wiring;
}

}  // namespace sarvoli
