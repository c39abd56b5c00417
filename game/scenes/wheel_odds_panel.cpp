/*
 * Builds the odds table once, as a hidden card over a shade that fills the screen. Each segment's
 * sweep gives its share of the wheel, and its recorded wins over all spins give the measured share
 * with its bounds. Both are turned into text for the two languages while building, so the labels
 * hold finished strings and no figure is worked out again later. The rows, the footnote and the
 * card's height are all computed from the number of segments, so the three sums must change
 * together.
 */
#include "game/scenes/wheel_odds_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/minigames/wheel_odds.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/back_key.h"
#include "game/scenes/palette.h"
#include "game/shop/shop_dialogs.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the wheel's notice.
constexpr int kOddsCanvasOrder = 25;
constexpr float kRowHeight = 44;
constexpr float kFootnoteHeight = 76;
constexpr float kPanelWidth = 820;
constexpr float kPrizeColumn = 30;
constexpr float kWheelColumn = 250;
// Left edges of the columns. The measured column is the widest because it holds a share and its
// interval: 450 + 340 = 790 keeps the margin of 30 that the left side has.
constexpr float kMeasuredColumn = 450;

// Indonesian writes a decimal comma.
std::string Percent(double share, int language) {
    // `share` is a fraction: 0.125 becomes "12.5 %", or "12,5 %" in Indonesian. This format
    // ignores the system's locale, so the only point to replace is the decimal one.
    std::string text = fmt::format("{:.1f} %", 100 * share);
    if (language == kIndonesian) {
        std::ranges::replace(text, '.', ',');
    }
    return text;
}

// The order must match the language numbers, since a LocalizedText is indexed by language.
// `format` is called right here, once per language, so callers may capture their locals by
// reference.
LocalizedText InBothLanguages(auto format) {
    return {format(kIndonesian), format(kEnglish)};
}

void AddCell(GameObject& row, std::string name, float left, float width, const LocalizedText& text,
             float fontSize, Color colour, bool bold = false) {
    GameObject* cell = ui::Element(row, std::move(name), {left, 0}, {width, kRowHeight});
    engine::Text* label = localized::AddLabel(*cell, text, fontSize, colour, engine::TextAlign::Left);
    label->SetBold(bold);
}

void AddHeader(GameObject& card, const ScreenTexts& texts, float top) {
    GameObject* row = ui::Element(card, "Header", {0, top}, {kPanelWidth, kRowHeight});
    // The extra 56 skips the picture (36 wide) and a gap of 20, so the heading stands over the
    // prize text as AddSegmentRow places it.
    AddCell(*row, "Prize", kPrizeColumn + 56, 180, texts.Get("wheel.oddsPrize"), 22, palette::kWoodDark,
            true);
    AddCell(*row, "WheelShare", kWheelColumn, 190, texts.Get("wheel.oddsAngle"), 22, palette::kWoodDark,
            true);
    AddCell(*row, "Measured", kMeasuredColumn, 340, texts.Get("wheel.oddsMeasured"), 22, palette::kWoodDark,
            true);
}

void AddSegmentRow(GameObject& card, const WheelAssets& wheel, std::size_t index, float top) {
    // The same index reads the segment and its wins, so `odds.wins` needs an entry for each
    // segment, in the same order.
    const WheelSegment& segment = wheel.segments[index];
    GameObject* row = ui::Element(card, fmt::format("Odds{}", index), {0, top}, {kPanelWidth, kRowHeight});
    GameObject* picture = ui::Element(*row, "Picture", {kPrizeColumn, 4}, {36, 36});
    // Pictures are looked up by the prize kind's enum value, so their order has to follow
    // BonusItem.
    ui::AddPicture(*picture,
                   engine::MakeEmojiSprite(wheel.pictures[static_cast<std::size_t>(segment.bonusItem)]))
        ->preserveAspect = true;
    // An amount of 5 reads "5k" for money and "× 5" for any other prize. It has no words to
    // translate, so both languages get the same string.
    const std::string prize = segment.bonusItem == WheelItem::BonusItem::Money
                                  ? fmt::format("{}k", segment.bonusAmount)
                                  : fmt::format("× {}", segment.bonusAmount);
    AddCell(*row, "Prize", kPrizeColumn + 56, 160, {prize, prize}, 24, palette::kInk, true);
    // A sweep of 45 degrees gives 0.125, shown as "12.5 %".
    const double angleShare = segment.sweep / 360.0;
    AddCell(*row, "WheelShare", kWheelColumn, 190,
            InBothLanguages([angleShare](int language) { return Percent(angleShare, language); }), 24,
            palette::kInk);
    const MeasuredShare measured = MeasureShare(wheel.odds.wins[index], wheel.odds.spins);
    AddCell(*row, "Measured", kMeasuredColumn, 340, InBothLanguages([&measured](int language) {
        return fmt::format("{}  ({} – {})", Percent(measured.share, language),
                           Percent(measured.low, language), Percent(measured.high, language));
    }),
            24, palette::kInk);
}

// What the two columns of figures mean, in the player's words, with the number of test spins; the
// command that measured them is for designers and lives in the docs.
void AddFootnote(GameObject& card, const ScreenTexts& texts, const WheelOdds& odds, float top) {
    const LocalizedText format = texts.Get("wheel.oddsFootnote");
    GameObject* note = ui::Element(card, "Footnote", {30, top}, {kPanelWidth - 60, kFootnoteHeight});
    localized::AddLabel(*note, InBothLanguages([&](int language) {
        // Filled in by hand: a translator's stray brace must not stop the scene from being built.
        return ReplaceAll(format[static_cast<std::size_t>(language)], "{0}", std::to_string(odds.spins));
    }),
                        18, palette::kMuted, engine::TextAlign::Left)
        ->SetWrap(true);
}

}  // namespace

GameObject* BuildWheelOddsPanel(engine::Scene& scene, const GameAssets& assets) {
    const WheelAssets& wheel = assets.wheel;
    GameObject* canvas = ui::MakeCanvas(scene, "OddsCanvas", kOddsCanvasOrder);
    GameObject* shade = ui::Filling(*canvas, "OddsPanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    // Clears the title, which ends at 20 + 50 = 70.
    const float rowsTop = 84;
    // Room below the rows for the footnote and, under it, the close button.
    const float height =
        rowsTop + kRowHeight * static_cast<float>(wheel.segments.size() + 1) + kFootnoteHeight + 120;
    // The one added to the segment count is the header row: 8 segments give 84 + 44 × 9 + 76 + 120
    // = 676.
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, {kPanelWidth, height});
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.05f), palette::kPaper);
    GameObject* title = ui::Element(*card, "Title", {20, 20}, {kPanelWidth - 40, 50});
    localized::AddLabel(*title, assets.screens.Get("wheel.oddsTitle"), 32, palette::kWoodDark)->SetBold(true);
    AddHeader(*card, assets.screens, rowsTop);
    for (std::size_t i = 0; i < wheel.segments.size(); ++i) {
        // Row 0 is the header, so segment 0 starts at 84 + 44 = 128.
        AddSegmentRow(*card, wheel, i, rowsTop + kRowHeight * static_cast<float>(i + 1));
    }
    // The gap of 10 comes out of the 120 reserved under the footnote, which leaves 110 for the
    // close button.
    const float below = rowsTop + kRowHeight * static_cast<float>(wheel.segments.size() + 1) + 10;
    AddFootnote(*card, assets.screens, wheel.odds, below);
    GameObject* close = ui::Anchored(*card, "CloseButton", {0.5f, 0}, {0, 40}, {220, 64});
    localized::AddButton(*close, assets.screens.Get("menu.close"), palette::kAccent)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    CloseOnBackKey(*shade);
    // Hidden last, with the whole card inside it; activating the returned object shows everything
    // again.
    shade->SetActive(false);
    return shade;
}

}  // namespace sarvoli
