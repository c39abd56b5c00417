/*
 * Tests how the renderer turns sprite renderers and overlays into an ordered draw list, and how it
 * works out an object's rectangle on screen. Sprites are sorted by sorting order, then by
 * creation; overlays are added after them in an order of their own. A list is built from the world
 * as it stands, so switching a component or changing its fields shows in the next build without a
 * frame in between. Pixel values follow from the fixture's camera and a fixed screen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr float kPixelsPerUnit = 72;  // 720 pixels for the default 10 m tall view

class RendererTest : public ::testing::Test {
  protected:
    RendererTest() {
        GameObject* cameraObject = world().CreateObject("Main Camera");
        // Off the origin, so that a projection which forgot the camera's position would give wrong
        // pixels.
        cameraObject->transform().SetPosition({1, 1});
        camera = cameraObject->AddComponent<Camera>();
    }

    World& world() { return harness.world(); }
    Renderer& renderer() { return world().Module<Renderer>(); }

    // Each sprite gets its own emoji so the commands tell which renderer drew them.
    SpriteRenderer* MakeSprite(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr) {
        GameObject* object = world().CreateObject(name, parent);
        auto* spriteRenderer = object->AddComponent<SpriteRenderer>(MakeEmojiSprite(name));
        spriteRenderer->sortingOrder = sortingOrder;
        return spriteRenderer;
    }

    // The emoji of the sprite commands, in drawing order.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        // Each call builds a list and so runs the overlays once, which matters to tests whose
        // overlays change themselves.
        for (const DrawCommand& command : renderer().BuildDrawList(kScreen).commands) {
            // Overlay commands in these tests carry no sprite and are named by their text.
            names.push_back(command.sprite ? command.sprite->emoji : command.text);
        }
        return names;
    }

    Harness harness;
    Camera* camera = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RendererTest, DrawsBySortingOrderThenCreationOrder) {
    MakeSprite("c", 2);
    MakeSprite("a", 0);
    MakeSprite("b", 1);
    MakeSprite("a2", 0);
    MakeSprite("neg", -5);
    EXPECT_EQ(DrawnNames(), (Names{"neg", "a", "a2", "b", "c"}));
}

TEST_F(RendererTest, ChangedSortingOrderAndReEnabledRenderersKeepTheRule) {
    SpriteRenderer* first = MakeSprite("first");
    MakeSprite("second");
    SpriteRenderer* third = MakeSprite("third");
    // The order is read when the list is built; setting the field is enough to move a renderer.
    first->sortingOrder = 1;
    EXPECT_EQ(DrawnNames(), (Names{"second", "third", "first"}));
    // Re-registering puts a renderer at the end of the registry; creation order still breaks the tie.
    first->sortingOrder = 0;
    // Enabling third before first would give second, third, first if the registry alone decided
    // the order.
    third->SetEnabled(false);
    first->SetEnabled(false);
    third->SetEnabled(true);
    first->SetEnabled(true);
    EXPECT_EQ(DrawnNames(), (Names{"first", "second", "third"}));
}

TEST_F(RendererTest, DisabledInactiveAndDestroyedRenderersAreNotDrawn) {
    SpriteRenderer* disabled = MakeSprite("disabled");
    SpriteRenderer* inactive = MakeSprite("inactive");
    SpriteRenderer* parent = MakeSprite("parent");
    MakeSprite("child", 0, &parent->gameObject());
    SpriteRenderer* destroyed = MakeSprite("destroyed");
    MakeSprite("kept");

    disabled->SetEnabled(false);
    inactive->gameObject().SetActive(false);
    world().Destroy(&destroyed->gameObject());
    // The frame lets the destruction take effect before the list is built.
    harness.Frames(1);
    EXPECT_EQ(DrawnNames(), (Names{"parent", "child", "kept"}));

    // The child is still active itself, but goes with its parent.
    parent->gameObject().SetActive(false);
    EXPECT_EQ(DrawnNames(), (Names{"kept"}));

    // Renderers that return take up their old places by creation, not the end of the list; the one
    // named inactive stays hidden.
    disabled->SetEnabled(true);
    parent->gameObject().SetActive(true);
    EXPECT_EQ(DrawnNames(), (Names{"disabled", "parent", "child", "kept"}));
}

TEST_F(RendererTest, RenderersInAnInactiveTemplateCopyAreDrawnOnceShown) {
    GameObject* hidden = world().CreateObject("hidden");
    hidden->SetActive(false);
    // The component is added while its object is already inactive, so it has to be picked up when
    // the object is activated, not when it is added.
    hidden->AddComponent<SpriteRenderer>(MakeEmojiSprite("late"));
    EXPECT_EQ(DrawnNames(), Names{});
    hidden->SetActive(true);
    EXPECT_EQ(DrawnNames(), Names{"late"});
}

TEST_F(RendererTest, CommandPlacesTheSpriteThroughTheMainCamera) {
    GameObject* parent = world().CreateObject("parent");
    parent->transform().SetPosition({2, 0});
    parent->transform().SetLocalScale({2, 2});
    parent->transform().SetLocalRotation(30);
    SpriteRenderer* sprite = MakeSprite("s", 0, parent);
    sprite->size = {1.5f, 0.5f};
    sprite->color = Color::Green;
    sprite->preserveAspect = true;
    sprite->transform().SetLocalRotation(15);
    // This is a world position, so the parent's offset, scale and turn don't change where the
    // sprite ends up. Size and rotation do build on the parent: 1.5 × 2 × 72 = 216 pixels wide,
    // and 30 + 15 = 45 degrees.
    sprite->transform().SetPosition({3, 2});

    const DrawList list = renderer().BuildDrawList(kScreen);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& command = list.commands[0];
    EXPECT_EQ(command.kind, DrawCommand::Kind::Sprite);
    // Camera at (1, 1): two metres right and one up of it.
    EXPECT_NEAR(command.centre.x, 640 + 2 * kPixelsPerUnit, 1e-3);
    // World up is screen up, where y gets smaller, so one metre takes 72 from 360 and gives 288.
    EXPECT_NEAR(command.centre.y, 360 - 1 * kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(command.size.x, 1.5 * 2 * kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(command.size.y, 0.5 * 2 * kPixelsPerUnit, 1e-3);
    EXPECT_FLOAT_EQ(command.rotation, 45);
    EXPECT_EQ(command.tint, Color::Green);
    EXPECT_TRUE(command.preserveAspect);
    EXPECT_FALSE(command.flipX);
    EXPECT_FALSE(command.flipY);
}

TEST_F(RendererTest, FlipsCombineWithNegativeScale) {
    struct Case {
        bool flipX;
        Vec2 scale;
        bool expectFlipX;
        bool expectFlipY;
    };
    // A negative scale mirrors just as a flip does, so the two on one axis cancel out: flipX with
    // a scale of -1 draws unflipped.
    for (const Case& c : {Case{false, {1, 1}, false, false}, Case{true, {1, 1}, true, false},
                          Case{false, {-1, 1}, true, false}, Case{true, {-1, 1}, false, false},
                          Case{false, {1, -2}, false, true}}) {
        SpriteRenderer* sprite = MakeSprite("flip");
        sprite->flipX = c.flipX;
        sprite->transform().SetLocalScale(c.scale);
        // Asks the sprite for its command directly, with the renderer's own projection, so no list
        // is built here.
        const DrawCommand command = sprite->MakeDrawCommand(renderer().Projection(kScreen));
        EXPECT_EQ(command.flipX, c.expectFlipX) << c.flipX << " " << c.scale.x;
        EXPECT_EQ(command.flipY, c.expectFlipY) << c.scale.y;
        // The sign of the scale goes into the flip flags; the size keeps only the magnitude.
        EXPECT_GT(command.size.x, 0);
        EXPECT_GT(command.size.y, 0);
        world().Destroy(&sprite->gameObject());
        harness.Frames(1);
    }
}

TEST_F(RendererTest, ScreenRectOfMatchesTheDrawnCommand) {
    SpriteRenderer* sprite = MakeSprite("s");
    sprite->size = {2, 1};
    sprite->transform().SetPosition({-1, 3});
    // at(0) throws if nothing was drawn, where a plain index would read past the end.
    const DrawCommand command = renderer().BuildDrawList(kScreen).commands.at(0);
    const auto rect = renderer().ScreenRectOf(sprite->gameObject(), kScreen);
    ASSERT_TRUE(rect);
    // A command is placed by its centre, a rectangle by its top left corner. Here the centre is
    // (640 - 144, 360 - 144) = (496, 216) and the size 144 by 72, so the rectangle starts at (424,
    // 180).
    EXPECT_FLOAT_EQ(rect->x, command.centre.x - command.size.x / 2);
    EXPECT_FLOAT_EQ(rect->y, command.centre.y - command.size.y / 2);
    EXPECT_FLOAT_EQ(rect->w, command.size.x);
    EXPECT_FLOAT_EQ(rect->h, command.size.y);
    EXPECT_TRUE(rect->Contains(command.centre.x, command.centre.y));
}

TEST_F(RendererTest, ScreenRectOfARotatedSpriteBoundsItsCorners) {
    SpriteRenderer* sprite = MakeSprite("s");
    sprite->size = {2, 1};
    sprite->transform().SetRotation(90);
    const auto rect = renderer().ScreenRectOf(sprite->gameObject(), kScreen);
    ASSERT_TRUE(rect);
    // A quarter turn swaps the sides: the 2 by 1 sprite takes up 72 by 144 pixels.
    EXPECT_NEAR(rect->w, 1 * kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(rect->h, 2 * kPixelsPerUnit, 1e-3);
}

TEST_F(RendererTest, ScreenRectOfIsEmptyForObjectsThatAreNotDrawn) {
    // This object has no renderer at all, so there is nothing to measure.
    GameObject* plain = world().CreateObject("plain");
    EXPECT_FALSE(renderer().ScreenRectOf(*plain, kScreen));
    SpriteRenderer* disabled = MakeSprite("disabled");
    disabled->SetEnabled(false);
    EXPECT_FALSE(renderer().ScreenRectOf(disabled->gameObject(), kScreen));
    // An invisible target (no sprite) has no command but still a rectangle.
    auto* target = world().CreateObject("target")->AddComponent<SpriteRenderer>();
    EXPECT_TRUE(renderer().ScreenRectOf(target->gameObject(), kScreen));
    EXPECT_EQ(renderer().BuildDrawList(kScreen).commands.size(), 0u);
}

TEST_F(RendererTest, DescribeNamesTheSpriteAndItsRectangle) {
    SpriteRenderer* sprite = MakeSprite("🍜");
    Description description;
    sprite->Describe(description);
    EXPECT_EQ(description.sprite, "emoji:🍜");
    ASSERT_TRUE(description.rect);
    // The sprite keeps its default size, one metre wide.
    EXPECT_FLOAT_EQ(description.rect->w, kPixelsPerUnit);
}

TEST_F(RendererTest, OverlaysFollowTheSpritesInAscendingOrderTiesByRegistration) {
    // A sorting order of 100 ranks only among sprites; even the overlay at -1 comes after it.
    MakeSprite("world", 100);
    const auto addText = [this](int order, std::string text) {
        // The overlay is called after addText has returned, so it holds its own copy of the text.
        return renderer().AddOverlay(order, [text](DrawList& list, Vec2 screen) {
            EXPECT_EQ(screen, kScreen);
            DrawCommand& command = list.commands.emplace_back();
            command.kind = DrawCommand::Kind::Text;
            command.text = text;
        });
    };
    addText(5, "five");
    addText(-1, "minus one");
    const SubscriptionId removed = addText(0, "removed");
    addText(5, "five again");
    addText(0, "zero");
    renderer().RemoveOverlay(removed);
    EXPECT_EQ(DrawnNames(), (Names{"world", "minus one", "zero", "five", "five again"}));
}

TEST_F(RendererTest, AnOverlayMayRemoveItselfOrAddAnotherWhileDrawing) {
    SubscriptionId self = 0;
    // The id is known only once AddOverlay has returned, so self is captured by reference and has
    // to stay alive until the overlay has run.
    self = renderer().AddOverlay(0, [this, &self](DrawList& list, Vec2) {
        list.commands.emplace_back().text = "once";
        renderer().RemoveOverlay(self);
        // The callback still uses its captured this after removing itself, so the renderer may not
        // destroy it until it has returned.
        renderer().AddOverlay(1, [](DrawList& inner, Vec2) { inner.commands.emplace_back().text = "added"; });
    });
    // The new overlay misses the build in which it was added, even though its order comes later;
    // it draws in the next one, where the first is gone.
    EXPECT_EQ(DrawnNames(), (Names{"once"}));
    EXPECT_EQ(DrawnNames(), (Names{"added"}));
}

TEST_F(RendererTest, CountsBuildsAndReusesAListItIsGiven) {
    MakeSprite("s");
    DrawList list;
    // Seven leftover commands stand for an older list; they have to be cleared, leaving just the
    // one sprite.
    list.commands.resize(7);
    renderer().BuildDrawList(kScreen, list);
    renderer().BuildDrawList(kScreen);
    EXPECT_EQ(list.commands.size(), 1u);
    // Both forms of the call count, once each.
    EXPECT_EQ(renderer().BuildCount(), 2u);
}

}  // namespace
}  // namespace engine
