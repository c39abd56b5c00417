/*
 * Places the rows of the options card and fills their control areas with choice buttons. AddRow
 * keeps a count of rows for each column and hands back an empty area, which AddChoiceButtons can
 * split evenly among its buttons. Each button gets a hidden tick, and the ticks are returned so
 * the caller can show the one that applies; nothing here tracks which choice is on.
 */
#include "game/scenes/option_rows.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;
using engine::Vec2;

constexpr float kColumnsLeft = 40;
constexpr float kColumnGap = 40;
constexpr float kLabelFontSize = 26;
constexpr float kChoiceFontSize = 22;
constexpr float kChoiceGap = 16;
constexpr float kMarkSize = 34;

}  // namespace

// `column` must be 0 or 1, as it indexes the counters unchecked. The third row of column 1 lands
// at left 40 + 1 * (540 + 40) = 620 and top 90 + 2 * 114 = 318. The count has no upper limit here:
// a fifth row would start at 546, where the area for the card's buttons begins.
GameObject& OptionRows::AddRow(int column, const std::string& name, std::string_view labelKey) {
    const int row = rows_[static_cast<std::size_t>(column)]++;
    const float left = kColumnsLeft + static_cast<float>(column) * (kColumnWidth + kColumnGap);
    const float top = kRowsTop + static_cast<float>(row) * kRowPitch;
    GameObject* rowObject =
        ui::Element(card_, name, {left, top}, {kColumnWidth, kLabelHeight + kControlHeight});
    GameObject* label = ui::Element(*rowObject, "Label", {0, 0}, {kColumnWidth, kLabelHeight});
    localized_widgets::AddLabel(*label, texts_.Get(labelKey), kLabelFontSize, palette::kInk,
                                engine::TextAlign::Left);
    return *ui::Element(*rowObject, "Control", {0, kLabelHeight}, {kColumnWidth, kControlHeight});
}

GameObject* AddSelectedMark(GameObject& button, float buttonWidth) {
    // Half over the button's right end, in the middle of its height: clear of the row's label above. The
    // caption gives up the room the mark takes, so a long one at a large text size runs under it neither.
    const float inside = kMarkSize / 2 + 2;
    // Shrinking the caption by 19 and moving it left by 9.5 keeps its left edge in place when its
    // pivot is centred, so all the room comes off the right end. A button without a "Label" child
    // just gets the mark.
    if (GameObject* caption = button.Find("Label")) {
        auto* rect = caption->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta(rect->SizeDelta() - Vec2{inside, 0});
        rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2{inside / 2, 0});
    }
    // For a button 262 wide the mark runs from 243 to 277. With a gap of 16 the next button starts
    // at 278, so the mark doesn't touch it.
    GameObject* mark =
        ui::Element(button, "Selected", {buttonWidth - inside, (OptionRows::kControlHeight - kMarkSize) / 2},
                    {kMarkSize, kMarkSize});
    ui::AddPicture(*mark, engine::MakeEmojiSprite("✅"));
    mark->SetActive(false);
    return mark;
}

// Needs at least one choice, since the width is divided by their number. Two choices get (540 -
// 16) / 2 = 262 each, and three get (540 - 32) / 3, about 169.
std::vector<GameObject*> AddChoiceButtons(GameObject& control, const std::vector<OptionChoice>& choices) {
    const auto count = static_cast<float>(choices.size());
    const float width = (OptionRows::kColumnWidth - kChoiceGap * (count - 1)) / count;
    std::vector<GameObject*> marks;
    float left = 0;
    for (const OptionChoice& choice : choices) {
        GameObject* object =
            ui::Element(control, choice.name, {left, 0}, {width, OptionRows::kControlHeight});
        localized_widgets::AddButton(*object, choice.label, palette::kWood, kChoiceFontSize)
            ->onClick.AddPersistentListener(choice.choose);
        marks.push_back(AddSelectedMark(*object, width));
        left += width + kChoiceGap;
    }
    return marks;
}

}  // namespace sarvoli
