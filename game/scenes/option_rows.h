#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "game/core/localized_text.h"
#include "game/core/screen_texts.h"

namespace engine {
class Button;
}

namespace sarvoli {

// The rows of the options card, in two columns: each row is a label over its control, one under the
// other, so a label has the column's whole width to grow into at a large text size. Each option builds
// its own row with AddRow and puts its control in the area it gets back.
class OptionRows {
  public:
    static constexpr int kColumns = 2;
    static constexpr float kRowsTop = 90;
    static constexpr float kColumnWidth = 540;
    static constexpr float kLabelHeight = 48;
    static constexpr float kControlHeight = 54;
    static constexpr float kRowPitch = 114;
    static constexpr int kRowsPerColumn = 4;
    // Below the last row of a column: where the card's own buttons go.
    static constexpr float kRowsBottom = kRowsTop + kRowsPerColumn * kRowPitch;

    OptionRows(engine::GameObject& card, const ScreenTexts& texts) : card_(card), texts_(texts) {}

    const ScreenTexts& Texts() const { return texts_; }
    // A row named `name` under the last one of `column` (0 left, 1 right) with the label `labelKey` of
    // screens.json ("<name>/Label"); returns its control area ("<name>/Control", kColumnWidth ×
    // kControlHeight).
    engine::GameObject& AddRow(int column, const std::string& name, std::string_view labelKey);

  private:
    engine::GameObject& card_;
    const ScreenTexts& texts_;
    std::array<int, kColumns> rows_{};
};

// One button of a row of choices: its name, its caption, and what choosing it does.
struct OptionChoice {
    std::string name;
    LocalizedText label;
    std::function<void()> choose;
};

// The tick on a button's top-right corner ("<button>/Selected", hidden) that shows a choice is on.
engine::GameObject* AddSelectedMark(engine::GameObject& button, float buttonWidth);

// Buttons side by side across a row's control area, each with a mark ("<button>/Selected", hidden) that
// the panel shows on the chosen one; returns the marks in the order of `choices`.
std::vector<engine::GameObject*> AddChoiceButtons(engine::GameObject& control,
                                                  const std::vector<OptionChoice>& choices);

}  // namespace sarvoli
