/*
 * Checks the comparison that tells whether two draw lists would look the same on screen. Each case
 * changes at most one thing in a copy of a fixed list with a sprite and a text, and says whether
 * the comparison should notice. Differences too small to move a pixel or a colour step are
 * ignored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

DrawList ListWithASpriteAndAText() {
    DrawList list;
    list.clearColor = Color::FromRgba8(20, 40, 60);
    DrawCommand sprite;
    sprite.sprite = MakeShapeSprite(ShapeKind::Circle, Color::Red);
    sprite.centre = {100.2f, 50.1f};
    sprite.size = {64, 64};
    sprite.fill = FillMethod::Radial360;
    sprite.fillAmount = 0.5f;
    list.commands.push_back(sprite);
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "1:35";
    text.centre = {300, 40};
    text.size = {200, 50};
    list.commands.push_back(text);
    return list;
}

TEST(DrawListTest, ListsLookTheSameUnlessAPixelOrAPropertyChanges) {
    struct Case {
        std::string change;
        std::function<void(DrawList&)> apply;
        bool same;
    };
    // Positions are rounded to whole pixels: 100.2 + 0.2 = 100.4 stays at 100, but 100.6 goes to
    // 101. Colours are rounded to 8 bits: an alpha of 0.999 is 254.7 and still gives 255. Even a
    // tiny rotation counts. A second sprite made from the same arguments counts as different, so
    // recipes are compared by identity and not by content.
    const std::vector<Case> cases = {
        {"nothing", [](DrawList&) {}, true},
        {"a move of a fifth of a pixel", [](DrawList& l) { l.commands[0].centre.x += 0.2f; }, true},
        {"a move across a pixel edge", [](DrawList& l) { l.commands[0].centre.x += 0.4f; }, false},
        {"a whole-pixel move", [](DrawList& l) { l.commands[1].centre.y += 1; }, false},
        {"a grown size", [](DrawList& l) { l.commands[0].size.x += 2; }, false},
        {"a turn of a hundredth of a degree", [](DrawList& l) { l.commands[0].rotation = 0.01f; }, false},
        {"a tint below one colour step", [](DrawList& l) { l.commands[0].tint.a = 0.999f; }, true},
        {"a fade", [](DrawList& l) { l.commands[0].tint.a = 0.9f; }, false},
        {"another recipe",
         [](DrawList& l) { l.commands[0].sprite = MakeShapeSprite(ShapeKind::Circle, Color::Red); }, false},
        {"a mirror", [](DrawList& l) { l.commands[0].flipX = true; }, false},
        {"a fill", [](DrawList& l) { l.commands[0].fillAmount = 0.51f; }, false},
        {"a text", [](DrawList& l) { l.commands[1].text = "1:34"; }, false},
        {"a font size", [](DrawList& l) { l.commands[1].fontSize += 1; }, false},
        {"bold", [](DrawList& l) { l.commands[1].bold = true; }, false},
        {"a clip",
         [](DrawList& l) {
             // The text starts without a clip, so having one at all is the difference.
             l.commands[1].clip = ScreenRect{0, 0, 100, 100};
         },
         false},
        {"the clear colour", [](DrawList& l) { l.clearColor = Color::Black; }, false},
        {"one command more", [](DrawList& l) { l.commands.push_back(l.commands[0]); }, false},
        {"the order", [](DrawList& l) { std::swap(l.commands[0], l.commands[1]); }, false},
    };
    const DrawList before = ListWithASpriteAndAText();
    for (const Case& c : cases) {
        // A copy shares its sprite with the original, so an untouched sprite compares as the same
        // one.
        DrawList after = before;
        c.apply(after);
        EXPECT_EQ(LooksTheSame(before, after), c.same) << c.change;
        // The result must not depend on the order of the arguments, which matters most where one
        // list is longer.
        EXPECT_EQ(LooksTheSame(after, before), c.same) << c.change;
    }
}

}  // namespace
}  // namespace engine
