/*
 * Builds small trees of images and text, asks the renderer for its draw list and checks the
 * commands in it rather than any pixels. No test here steps a frame, because building the list
 * reads the tree as it stands, so a changed field shows in the next list. Tests of order and
 * visibility reduce the list to names, while the others check the placement, colour, fill and font
 * of single commands. Several use a 1920 × 1080 screen, where the canvas scale is 1.5, so that
 * unscaled values would fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

class UiDrawingTest : public ::testing::Test {
  protected:
    World& world() { return harness.world(); }

    GameObject* MakeCanvas(int sortOrder = 0) { return ui_test::MakeCanvas(world(), sortOrder); }

    // A full-size element drawing the emoji `name`, so commands tell who drew them.
    Image* MakeImage(GameObject* parent, const std::string& name) {
        // The name serves both as the object's name and as the sprite's emoji, and the emoji is
        // what DrawnNames reads back.
        return ui_test::MakeStretched(parent, name)->gameObject().AddComponent<Image>(MakeEmojiSprite(name));
    }

    // Each call builds a new list, so tests call it again after every change they want to see.
    std::vector<DrawCommand> Commands(Vec2 screen = {1280, 720}) {
        return world().Module<Renderer>().BuildDrawList(screen).commands;
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const DrawCommand& command : Commands()) {
            // A text command is known by its string and any other by its sprite, so commands that
            // are not text need a sprite here.
            names.push_back(command.kind == DrawCommand::Kind::Text ? command.text : command.sprite->emoji);
        }
        return names;
    }

    Harness harness;
};

using Names = std::vector<std::string>;

TEST_F(UiDrawingTest, DrawOrderFollowsTheHierarchy) {
    GameObject* canvas = MakeCanvas();
    Image* panel = MakeImage(canvas, "panel");
    MakeImage(&panel->gameObject(), "icon");
    GameObject* label = world().CreateObject("Label", &panel->gameObject());
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>("label");
    MakeImage(canvas, "footer");
    // A parent is drawn before its children, and its whole subtree before the next sibling, so
    // "footer" comes after everything in the panel.
    EXPECT_EQ(DrawnNames(), (Names{"panel", "icon", "label", "footer"}));

    // The panel takes its icon and label along, in the same order as before.
    panel->gameObject().SetAsLastSibling();
    EXPECT_EQ(DrawnNames(), (Names{"footer", "panel", "icon", "label"}));
}

TEST_F(UiDrawingTest, CanvasesDrawAfterWorldSpritesBySortOrder) {
    MakeImage(MakeCanvas(2), "popup");
    MakeImage(MakeCanvas(0), "hud");
    GameObject* worldCanvas = MakeCanvas(9);
    // World space outranks the sort order: with 9 this canvas would otherwise be last, but it is
    // drawn before both screen canvases.
    worldCanvas->GetComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    MakeImage(worldCanvas, "bar");
    world().CreateObject("Bowl")->AddComponent<SpriteRenderer>(MakeEmojiSprite("bowl"));
    // The bowl was created last and still comes first, as a world sprite. The screen canvases then
    // follow by rising sort order, 0 before 2.
    EXPECT_EQ(DrawnNames(), (Names{"bowl", "bar", "hud", "popup"}));
}

TEST_F(UiDrawingTest, HiddenThingsAreNotDrawn) {
    GameObject* canvas = MakeCanvas();
    Image* shown = MakeImage(canvas, "shown");
    Image* disabled = MakeImage(canvas, "disabled");
    // Switches off the image component while its object stays active.
    disabled->SetEnabled(false);
    GameObject* nested = world().CreateObject("Nested", canvas);
    nested->AddComponent<RectTransform>();
    // A disabled canvas hides its subtree, though the image inside is itself enabled and active.
    nested->AddComponent<Canvas>()->SetEnabled(false);
    MakeImage(nested, "in disabled canvas");
    EXPECT_EQ(DrawnNames(), Names{"shown"});

    shown->gameObject().SetActive(false);
    EXPECT_TRUE(DrawnNames().empty());
}

TEST_F(UiDrawingTest, ImageCommandCarriesPlacementTintAndFill) {
    GameObject* canvas = MakeCanvas();
    GameObject* object =
        &ui_test::MakeElement(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 40})->gameObject();
    auto* image = object->AddComponent<Image>();
    image->color = {1, 0.5f, 0, 0.8f};
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = FillOrigin::Right;
    image->SetFillAmount(0.25f);
    // The group sits on the canvas above the image, so its alpha reaches the image by
    // multiplication: 0.8 × 0.5 = 0.4.
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    const std::vector<DrawCommand> commands = Commands({1920, 1080});
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& command = commands[0];
    EXPECT_EQ(command.kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(command.sprite, Image::WhiteRectangle());  // no sprite: a plain rectangle of its colour
    // In canvas units the centre is 100 + 200 / 2 = 200 from the left, and 200 × 1.5 = 300 pixels.
    EXPECT_NEAR(command.centre.x, 300, 0.01f);
    // The element is placed from the bottom, the command from the top: (100 + 40 / 2) × 1.5 = 180
    // pixels up, so 1080 - 180 = 900 down.
    EXPECT_NEAR(command.centre.y, 1080 - 180, 0.01f);
    EXPECT_NEAR(command.size.x, 300, 0.01f);
    EXPECT_NEAR(command.size.y, 60, 0.01f);
    EXPECT_NEAR(command.rotation, 0, 1e-4f);
    EXPECT_EQ(command.tint, (Color{1, 0.5f, 0, 0.4f}));
    EXPECT_EQ(command.fill, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(command.fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(command.fillOriginDegrees, 0);
}

TEST_F(UiDrawingTest, FillAmountIsClampedToTheUnitRange) {
    Image* image = MakeImage(MakeCanvas(), "bar");
    // Each pair is the amount given and the amount kept. NaN needs its own care: ordering
    // comparisons with it are false, so a plain clamp would let it through.
    const float cases[][2] = {{1.5f, 1}, {-0.2f, 0}, {0.3f, 0.3f}, {NAN, 0}, {INFINITY, 1}};
    for (const auto& [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_FLOAT_EQ(image->FillAmount(), kept) << given;
    }
}

TEST_F(UiDrawingTest, RadialFillOriginsPointAtTheirSide) {
    Image* image = MakeImage(MakeCanvas(), "timer");
    image->fillMethod = FillMethod::Radial360;
    // Angles start at the right and grow anticlockwise: right 0, top 90, left 180, bottom 270. The
    // default for a radial fill is the top.
    const std::pair<FillOrigin, float> cases[] = {{FillOrigin::Default, 90},
                                                  {FillOrigin::Top, 90},
                                                  {FillOrigin::Right, 0},
                                                  {FillOrigin::Bottom, 270},
                                                  {FillOrigin::Left, 180}};
    for (const auto& [origin, degrees] : cases) {
        image->fillOrigin = origin;
        EXPECT_FLOAT_EQ(Commands()[0].fillOriginDegrees, degrees);
    }
    image->fillMethod = FillMethod::Vertical;
    image->fillOrigin = FillOrigin::Left;  // not a side of a vertical fill: from the bottom
    EXPECT_FLOAT_EQ(Commands()[0].fillOriginDegrees, 270);
}

TEST_F(UiDrawingTest, TextCommandScalesItsFontWithTheScreen) {
    GameObject* object =
        &ui_test::MakeElement(MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 50})
             ->gameObject();
    auto* text = object->AddComponent<Text>("120 K", 30, Color::Black);
    text->alignment = TextAlign::Right;
    text->SetBold(true);
    text->SetWrap(false);

    const std::vector<DrawCommand> commands = Commands({1920, 1080});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(commands[0].text, "120 K");
    // 30 × 1.5 = 45, and the 200 × 50 box grows by the same factor to 300 × 75.
    EXPECT_FLOAT_EQ(commands[0].fontSize, 45);
    EXPECT_FLOAT_EQ(commands[0].pictureScale, 1) << "the canvas's own scale makes pictures at its size";
    EXPECT_EQ(commands[0].size, (Vec2{300, 75}));
    EXPECT_EQ(commands[0].align, TextAlign::Right);
    EXPECT_TRUE(commands[0].bold);
    EXPECT_FALSE(commands[0].wrap);
}

TEST_F(UiDrawingTest, AnElementsOwnScaleIsCarriedAsThePictureScaleOfEverythingInIt) {
    GameObject* panel = &ui_test::MakeStretched(MakeCanvas(), "panel")->gameObject();
    panel->AddComponent<Image>(MakeEmojiSprite("panel"));
    // Half size on the panel also applies to its label, whose own scale is left alone.
    panel->transform().SetLocalScale({0.5f, 0.5f});
    GameObject* label = world().CreateObject("Label", panel);
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>("Hello", 40, Color::Black);

    const std::vector<DrawCommand> commands = Commands({1920, 1080});
    ASSERT_EQ(commands.size(), 2u);
    for (const DrawCommand& command : commands) {
        EXPECT_FLOAT_EQ(command.pictureScale, 0.5f);
    }
    // The second command is the label, since its parent is drawn first. 40 × 1.5 × 0.5 gives 30,
    // while the picture scale leaves out the canvas's 1.5.
    EXPECT_FLOAT_EQ(commands[1].fontSize, 40 * 1.5f * 0.5f) << "the font as drawn still follows both scales";
}

TEST_F(UiDrawingTest, DescribeReportsTextFillAndSprite) {
    Image* image = MakeImage(MakeCanvas(), "🍜");
    Description plain;
    image->Describe(plain);
    EXPECT_EQ(plain.sprite, MakeEmojiSprite("🍜")->name);
    // With no fill method chosen the fill is left unset, so a reader can tell a plain image from
    // one filled to some amount.
    EXPECT_FALSE(plain.fill.has_value());

    image->fillMethod = FillMethod::Vertical;
    image->SetFillAmount(0.4f);
    Description filled;
    image->Describe(filled);
    EXPECT_EQ(filled.fill, 0.4f);

    // This text belongs to no game object, so describing it has to work without an owner.
    Text text("Mirot");
    Description label;
    text.Describe(label);
    EXPECT_EQ(label.text, "Mirot");
}

TEST_F(UiDrawingTest, MirroredElementIsDrawnFlipped) {
    Image* image = MakeImage(MakeCanvas(), "arrow");
    image->gameObject().transform().SetLocalScale({-1, 1});
    const DrawCommand command = Commands()[0];
    EXPECT_TRUE(command.flipX);
    // The size stays positive; the mirroring is carried by flipX alone.
    EXPECT_EQ(command.size, (Vec2{1280, 720}));
    // Folds full turns together, so -360, 0 and 360 all give 0. A mirror taken for a half turn
    // would leave 180 and fail.
    EXPECT_NEAR(std::fmod(command.rotation + 360, 360), 0, 1e-3f);
}

}  // namespace
}  // namespace engine
