/*
 * Draws lists of commands with a real drawer into an offscreen frame of 1280 × 720 and checks the
 * pixels, the drawer's counters and the captured log. The fixture starts a headless SDL session,
 * then creates the drawer, which needs that session; a test fills the shared list, calls Draw and
 * reads the frame back. Geometry and colour are checked at chosen pixels or by counting pixels in
 * a rectangle, repeatability by comparing whole frames byte for byte. The tests on reuse take a
 * copy of the counters after a first draw and expect later draws to leave them as they were.
 */
#include "engine/sdl/sdl_drawer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/log_capture.h"
#include "engine/sdl/offscreen_drawer.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_session.h"

namespace engine {
namespace {

// IsBackground repeats these three numbers, so both must change together. The channels differ by
// at most 20, below the spread of 40 that ColourfulPixels asks for, so bare background does not
// count as coloured.
constexpr Color kBackground = Color::FromRgba8(10, 20, 30);

class SdlDrawerTest : public ::testing::Test {
  protected:
    // A failed ASSERT here ends SetUp, and gtest then skips the test's body, so the tests may use
    // drawer_ without checking it for null.
    void SetUp() override {
        std::string error;
        session_ = SdlSession::Start(SdlSession::Video::Headless, &error);
        ASSERT_TRUE(session_) << error;
        drawer_ = OffscreenDrawer::Create(1280, 720, &error);
        ASSERT_TRUE(drawer_) << error;
        list_.clearColor = kBackground;
    }

    // Leaves the command's kind, tint, fill, clip and rotation at their defaults; a test changes
    // what it needs through the reference that Add returns. The box is given by its centre: a
    // centre of 200 and a width of 100 cover x 150..250.
    static DrawCommand SpriteAt(Sprite sprite, Vec2 centre, Vec2 size) {
        DrawCommand command;
        command.sprite = std::move(sprite);
        command.centre = centre;
        command.size = size;
        return command;
    }

    static DrawCommand TextAt(std::string text, Vec2 centre, Vec2 box) {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.text = std::move(text);
        command.centre = centre;
        command.size = box;
        return command;
    }

    // The reference points into the list's vector, and the next Add may move the vector's storage.
    // Set the command's fields before adding another one; a reference held over several draws is
    // valid as long as nothing is added or cleared.
    DrawCommand& Add(DrawCommand command) {
        list_.commands.push_back(std::move(command));
        return list_.commands.back();
    }

    SDL_Color Pixel(int x, int y) const { return drawer_->PixelAt(x, y); }

    // Compares exactly, so a pixel an edge covers even faintly counts as drawn once a channel
    // changes. The counts built on this therefore start a few pixels away from edges that may be
    // soft.
    bool IsBackground(int x, int y) const {
        const SDL_Color pixel = Pixel(x, y);
        return pixel.r == 10 && pixel.g == 20 && pixel.b == 30;
    }

    // Pixels in the rectangle whose channels differ by more than `spread`: coloured, not grey.
    int ColourfulPixels(int left, int top, int width, int height, int spread = 40) const {
        int count = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                const SDL_Color p = Pixel(x, y);
                const int high = std::max({p.r, p.g, p.b});
                const int low = std::min({p.r, p.g, p.b});
                // White text blended over the background stays at a spread of 20 or less and is
                // not counted; pure red, at 255 - 0, is.
                count += high - low > spread ? 1 : 0;
            }
        }
        return count;
    }

    int PixelsOtherThanBackground(int left, int top, int width, int height) const {
        int count = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                count += IsBackground(x, y) ? 0 : 1;
            }
        }
        return count;
    }

    // Copies the frame, so the result can be compared after a later Draw has overwritten the
    // surface. Whole rows are taken by pitch, with whatever padding a row may have, which means
    // two frames match only if those bytes match too.
    std::string Bytes() const {
        const SDL_Surface& surface = drawer_->Surface();
        return std::string(static_cast<const char*>(surface.pixels),
                           static_cast<std::size_t>(surface.pitch) * surface.h);
    }

    // Members are destroyed in reverse order, so the drawer goes before the session it was created
    // under. Keep session_ declared first.
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<OffscreenDrawer> drawer_;
    DrawList list_;
};

// Compares red, green and blue and leaves alpha out; `where` names the spot in the failure
// message.
void ExpectColor(SDL_Color actual, int r, int g, int b, const std::string& where) {
    EXPECT_EQ(actual.r, r) << where;
    EXPECT_EQ(actual.g, g) << where;
    EXPECT_EQ(actual.b, b) << where;
}

// The box covers x 150..250 and y 160..240. The points inside lie two or three pixels from its
// corners and those outside five pixels from its edges, so a box shifted or resized by more than a
// few pixels fails.
TEST_F(SdlDrawerTest, ClearsToTheListsColourAndDrawsARectangleInItsColour) {
    Add(SpriteAt(MakeShapeSprite(ShapeKind::Rectangle, Color::FromRgba8(51, 153, 102)), {200, 200},
                 {100, 80}));
    drawer_->Draw(list_);
    ExpectColor(Pixel(200, 200), 51, 153, 102, "centre");
    ExpectColor(Pixel(152, 162), 51, 153, 102, "just inside the top-left corner");
    ExpectColor(Pixel(247, 237), 51, 153, 102, "just inside the bottom-right corner");
    EXPECT_TRUE(IsBackground(145, 200));
    EXPECT_TRUE(IsBackground(200, 245));
    EXPECT_TRUE(IsBackground(1279, 719));
}

TEST_F(SdlDrawerTest, AnOpaqueRectangleIsFilledWithTheSamePixelsItsPictureGives) {
    // A rounded rectangle without rounding has the rectangle's picture but is always drawn from it, where
    // an opaque rectangle is filled without one: both must give the same bytes, tinted and at half pixels.
    SpriteRecipe unrounded;
    unrounded.shape = ShapeKind::RoundedRectangle;
    unrounded.fill = Color::FromRgba8(200, 120, 41);
    const Sprite filled = MakeShapeSprite(ShapeKind::Rectangle, unrounded.fill);
    const Sprite pictured = MakeShapeSprite(unrounded);
    struct Case {
        Vec2 centre;
        Vec2 size;
        Color tint;
    };
    // The edges fall between pixels: the first box runs from x 70.2 to 130.8, the second from
    // 259.5 to 340.5, and the third is a sliver from 500.1 to 501.3. The tints give fractions as
    // well, such as 200 * 90 / 255, about 70.6, which both ways of drawing must round alike.
    const Case cases[] = {{{100.5f, 100.25f}, {60.6f, 40.4f}, Color::White},
                          {{300, 100}, {81, 33}, Color::FromRgba8(90, 200, 255)},
                          {{500.7f, 100.5f}, {1.2f, 30}, Color{0.3f, 0.6f, 0.9f, 1}}};
    for (const Case& c : cases) {
        // Clearing the commands keeps the list's clear colour, so both frames start from the same
        // background and differ just in the sprite under test.
        list_.commands.clear();
        Add(SpriteAt(pictured, c.centre, c.size)).tint = c.tint;
        drawer_->Draw(list_);
        const std::string fromPicture = Bytes();
        list_.commands.clear();
        Add(SpriteAt(filled, c.centre, c.size)).tint = c.tint;
        drawer_->Draw(list_);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole frames; the message
        // gives the case's centre instead.
        EXPECT_TRUE(Bytes() == fromPicture) << "at " << c.centre.x << ", " << c.centre.y;
    }
}

// The boxes cover x 576..704 and 868..932. The thresholds ask for about an eighth of each box,
// 2000 of 16384 pixels and 500 of 4096, which leaves room for differences in the emoji's shape but
// not for a grey or empty glyph.
TEST_F(SdlDrawerTest, EmojiAreDrawnInColour) {
    Add(SpriteAt(MakeEmojiSprite("🍜"), {640, 360}, {128, 128}));
    Add(SpriteAt(MakeEmojiSprite("🌶️"), {900, 360}, {64, 64}));
    drawer_->Draw(list_);
    EXPECT_GT(ColourfulPixels(576, 296, 128, 128), 2000);
    EXPECT_GT(ColourfulPixels(868, 328, 64, 64), 500);
    EXPECT_EQ(PixelsOtherThanBackground(0, 0, 500, 720), 0);
}

// White times the tint is the tint itself, so the pixel shows the tint directly. At alpha 0.5 the
// result lies halfway between white and the background: red is (255 + 10) / 2, about 132, and the
// tolerance of 2 allows for rounding in the blend.
TEST_F(SdlDrawerTest, TintMultipliesColourAndAlpha) {
    const Sprite white = MakeShapeSprite(ShapeKind::Rectangle, Color::White);
    Add(SpriteAt(white, {100, 100}, {50, 50})).tint = Color::FromRgba8(255, 0, 128);
    Add(SpriteAt(white, {200, 100}, {50, 50})).tint = Color::Clear;
    Add(SpriteAt(white, {300, 100}, {50, 50})).tint = Color{1, 1, 1, 0.5f};
    drawer_->Draw(list_);
    ExpectColor(Pixel(100, 100), 255, 0, 128, "tinted");
    EXPECT_TRUE(IsBackground(200, 100));
    const SDL_Color half = Pixel(300, 100);
    EXPECT_NEAR(half.r, (255 + 10) / 2, 2);
    EXPECT_NEAR(half.b, (255 + 30) / 2, 2);
}

TEST_F(SdlDrawerTest, BarFillsCoverTheirShareFromTheirOrigin) {
    const Sprite white = MakeShapeSprite(ShapeKind::Rectangle, Color::White);
    // The origin is an angle counted counter-clockwise from the right: 0 is the right edge, 90 the
    // top, 180 the left and 270 the bottom. The fill grows from that edge towards the opposite
    // one, and the fields are set before the next bar is added, while the reference is still good.
    auto bar = [&](Vec2 centre, Vec2 size, FillMethod method, float originDegrees, float amount) {
        DrawCommand& command = Add(SpriteAt(white, centre, size));
        command.fill = method;
        command.fillOriginDegrees = originDegrees;
        command.fillAmount = amount;
    };
    bar({300, 150}, {200, 100}, FillMethod::Horizontal, 180, 0.5f);  // from the left
    bar({800, 150}, {200, 100}, FillMethod::Horizontal, 0, 0.5f);    // from the right
    bar({300, 450}, {100, 200}, FillMethod::Vertical, 270, 0.5f);    // from the bottom
    bar({800, 450}, {100, 200}, FillMethod::Vertical, 90, 0.25f);    // from the top
    bar({1100, 450}, {100, 100}, FillMethod::Horizontal, 180, 0);
    drawer_->Draw(list_);
    // From the left: the left half (x 200..300) and nothing of the right half.
    ExpectColor(Pixel(203, 150), 255, 255, 255, "left edge");
    ExpectColor(Pixel(297, 150), 255, 255, 255, "just left of the middle");
    // The cut is at x 300; the count starts at 302 so that a softened edge does not matter. The
    // other bars leave the same two pixels beside their cuts.
    EXPECT_EQ(PixelsOtherThanBackground(302, 100, 98, 100), 0);
    // From the right: the other way round.
    ExpectColor(Pixel(897, 150), 255, 255, 255, "right edge");
    ExpectColor(Pixel(803, 150), 255, 255, 255, "just right of the middle");
    EXPECT_EQ(PixelsOtherThanBackground(700, 100, 98, 100), 0);
    // From the bottom: the lower half (y 450..550).
    ExpectColor(Pixel(300, 547), 255, 255, 255, "bottom edge");
    EXPECT_EQ(PixelsOtherThanBackground(250, 350, 100, 98), 0);
    // From the top, a quarter: y 350..400.
    ExpectColor(Pixel(800, 353), 255, 255, 255, "top edge");
    EXPECT_EQ(PixelsOtherThanBackground(750, 402, 100, 148), 0);
    EXPECT_EQ(PixelsOtherThanBackground(1050, 400, 100, 100), 0) << "an empty fill draws nothing";
}

// The picture is two pixels stretched to 200 × 100, so its colours meet in the middle of the box,
// where scaling may mix them. The checks stay 10 pixels from the outer edges, well inside one
// colour.
TEST_F(SdlDrawerTest, FlipsMirrorThePicture) {
    auto image = std::make_shared<ImagePixels>();
    image->width = 2;
    image->height = 1;
    image->rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    const Sprite sprite = MakeImageSprite(image);
    Add(SpriteAt(sprite, {200, 200}, {200, 100})).flipX = true;
    DrawCommand& filled = Add(SpriteAt(sprite, {600, 200}, {200, 100}));
    // The fill's origin refers to the screen and not to the unmirrored picture: 180 still means
    // the left edge of the box, x 500..600, and what shows there is the blue half that mirroring
    // brought over.
    filled.flipX = true;
    filled.fill = FillMethod::Horizontal;
    filled.fillOriginDegrees = 180;
    filled.fillAmount = 0.5f;
    drawer_->Draw(list_);
    ExpectColor(Pixel(110, 200), 0, 0, 255, "mirrored: blue on the left");
    ExpectColor(Pixel(290, 200), 255, 0, 0, "mirrored: red on the right");
    ExpectColor(Pixel(510, 200), 0, 0, 255, "a mirrored fill shows the mirrored picture's left half");
    EXPECT_EQ(PixelsOtherThanBackground(702, 150, 98, 100), 0);
}

// Neither command sets an origin, so the sweep starts from the default, the top. A quarter of the
// turn then covers exactly one quadrant of the box, and the points, 50 pixels from the centre both
// ways, lie in the middle of their quadrants.
TEST_F(SdlDrawerTest, RadialFillSweepsClockwiseFromTheTop) {
    DrawCommand& quarter =
        Add(SpriteAt(MakeShapeSprite(ShapeKind::Rectangle, Color::White), {400, 400}, {200, 200}));
    quarter.fill = FillMethod::Radial360;
    quarter.fillAmount = 0.25f;
    DrawCommand& counter =
        Add(SpriteAt(MakeShapeSprite(ShapeKind::Rectangle, Color::White), {800, 400}, {200, 200}));
    counter.fill = FillMethod::Radial360;
    counter.fillAmount = 0.25f;
    counter.fillClockwise = false;
    drawer_->Draw(list_);
    ExpectColor(Pixel(450, 350), 255, 255, 255, "clockwise: top-right quadrant");
    EXPECT_TRUE(IsBackground(350, 350)) << "clockwise: top-left quadrant";
    EXPECT_TRUE(IsBackground(450, 450)) << "clockwise: bottom-right quadrant";
    ExpectColor(Pixel(750, 350), 255, 255, 255, "counter-clockwise: top-left quadrant");
    EXPECT_TRUE(IsBackground(850, 350)) << "counter-clockwise: top-right quadrant";
}

// After a turn of 90 degrees the 200 × 20 bar covers x 390..410 and y 300..500, so (400, 320) is
// filled and (480, 400), inside the box before the turn, is bare. At 45 degrees the point (860,
// 340) is about 85 pixels from the centre, within the half length of 100; (860, 460) is where a
// clockwise turn would have put the bar.
TEST_F(SdlDrawerTest, RotationTurnsCounterClockwiseAboutTheCentre) {
    SpriteRecipe bar;
    bar.fill = Color::Red;
    DrawCommand& command = Add(SpriteAt(MakeShapeSprite(bar), {400, 400}, {200, 20}));
    command.rotation = 90;
    Add(SpriteAt(MakeShapeSprite(ShapeKind::Rectangle, Color::Green), {800, 400}, {200, 20})).rotation = 45;
    drawer_->Draw(list_);
    ExpectColor(Pixel(400, 320), 255, 0, 0, "above the centre");
    EXPECT_TRUE(IsBackground(480, 400));
    // Counter-clockwise on screen: the right end rises.
    ExpectColor(Pixel(860, 340), 0, 255, 0, "up and right");
    EXPECT_TRUE(IsBackground(860, 460));
}

// A turned picture is drawn from the part that holds its visible pixels: a quarter disc lands in the
// quadrant its turn and mirroring take it to, and nothing of it is left where it was.
TEST_F(SdlDrawerTest, ATurnedPictureDrawnFromItsVisiblePartLandsWhereTheWholeWould) {
    SpriteRecipe quarter;
    quarter.shape = ShapeKind::PieSegment;
    quarter.fill = Color::Red;
    quarter.startDegrees = 0;  // counter-clockwise from the right: the upper-right quadrant
    quarter.sweepDegrees = 90;
    const Sprite sprite = MakeShapeSprite(quarter);
    struct Case {
        float rotation;
        bool flipX;
        SDL_Point filled;
        const char* what;
    };
    // The last case fixes the order of the two steps. Mirroring first takes the quarter to the
    // upper left, and the turn takes it on to the lower left; turning first and mirroring
    // afterwards would bring it back to the upper right.
    for (const Case c : {Case{0, false, {700, 300}, "as it is: upper right"},
                         Case{90, false, {580, 300}, "turned a quarter: upper left"},
                         Case{180, false, {580, 420}, "turned a half: lower left"},
                         Case{0, true, {580, 300}, "mirrored: upper left"},
                         Case{90, true, {580, 420}, "mirrored, then turned a quarter: lower left"}}) {
        list_.commands.clear();
        DrawCommand& command = Add(SpriteAt(sprite, {640, 360}, {240, 240}));
        command.rotation = c.rotation;
        command.flipX = c.flipX;
        drawer_->Draw(list_);
        ExpectColor(Pixel(c.filled.x, c.filled.y), 255, 0, 0, c.what);
        // Each point is 60 pixels from the centre both ways, about 85 along the diagonal, and so
        // well within the disc's radius of 120. Exactly one of the four may be red in each case.
        const int quadrants[4][2] = {{700, 300}, {580, 300}, {580, 420}, {700, 420}};
        for (const auto& point : quadrants) {
            if (point[0] != c.filled.x || point[1] != c.filled.y) {
                EXPECT_TRUE(IsBackground(point[0], point[1]))
                    << c.what << " at " << point[0] << ", " << point[1];
            }
        }
    }
}

// A wheel turning: eight segments, their labels, a picture on the hub and the rim, each frame at a new
// angle. Once the first frames have made the pictures at their sizes, turning makes no texture at all.
TEST_F(SdlDrawerTest, APictureTurningEveryFrameMakesNoNewTextures) {
    const Vec2 hub{400, 360};
    for (int k = 0; k < 8; ++k) {
        SpriteRecipe segment;
        segment.shape = ShapeKind::PieSegment;
        segment.fill = Color::FromRgba8(static_cast<std::uint8_t>(40 + 25 * k), 120, 90);
        segment.outline = Color::White;
        segment.outlineWidth = 0.006f;
        // Eight segments of 45 degrees close the circle, so at any angle some segment covers a
        // given point inside the wheel. The check at (400, 200), 160 pixels above the hub and
        // within the radius of 273, relies on that.
        segment.startDegrees = 45.0f * static_cast<float>(k);
        segment.sweepDegrees = 45;
        Add(SpriteAt(MakeShapeSprite(std::move(segment)), hub, {546, 546}));
        Add(SpriteAt(MakeTextSprite("x" + std::to_string(k + 1), Color::White), hub + Vec2{0, -140.0f},
                     {100, 45}));
    }
    SpriteRecipe rim;
    rim.shape = ShapeKind::Ring;
    rim.fill = Color::FromRgba8(100, 60, 30);
    rim.innerRadius = 0.94f;
    Add(SpriteAt(MakeShapeSprite(std::move(rim)), hub, {580, 580}));
    Add(SpriteAt(MakeEmojiSprite("⭐"), hub, {60, 60}));
    // Gives every command the same angle. Each picture turns about its own centre, so the labels
    // spin in place above the hub rather than travelling round it.
    const auto turnTo = [this](float degrees) {
        for (DrawCommand& command : list_.commands) {
            command.rotation = degrees;
        }
        drawer_->Draw(list_);
    };
    turnTo(3);
    turnTo(3.5f);
    // A copy of the counters, not a view of them, so the frames that follow cannot change the
    // values they are compared with. It is taken after two draws because the first ones may still
    // make pictures.
    const DrawStats made = drawer_->Stats();
    // The angles run from 4 to 215.7 degrees in steps of 7.3, so no frame repeats an earlier angle
    // and a picture kept for one angle could not serve the next.
    for (int frame = 0; frame < 30; ++frame) {
        turnTo(4 + 7.3f * static_cast<float>(frame));
    }
    EXPECT_EQ(drawer_->Stats().textureUploads, made.textureUploads);
    EXPECT_EQ(drawer_->Stats().shapeRasterisations, made.shapeRasterisations);
    EXPECT_EQ(drawer_->Stats().glyphRasterisations, made.glyphRasterisations);
    EXPECT_FALSE(IsBackground(400, 200)) << "the wheel is drawn";
}

// The first clip keeps the left half, x 200..300, of a box that reaches to 400. A clip of zero
// size hides its command entirely, which differs from having no clip at all, as the third command
// shows.
TEST_F(SdlDrawerTest, ClipRectanglesCutCommands) {
    DrawCommand& clipped =
        Add(SpriteAt(MakeShapeSprite(ShapeKind::Rectangle, Color::White), {300, 300}, {200, 200}));
    clipped.clip = ScreenRect{200, 200, 100, 200};
    Add(SpriteAt(MakeShapeSprite(ShapeKind::Rectangle, Color::White), {700, 300}, {100, 100})).clip =
        ScreenRect{0, 0, 0, 0};
    Add(SpriteAt(MakeShapeSprite(ShapeKind::Rectangle, Color::Blue), {1000, 300}, {100, 100}));
    drawer_->Draw(list_);
    ExpectColor(Pixel(250, 300), 255, 255, 255, "inside the clip");
    EXPECT_EQ(PixelsOtherThanBackground(300, 200, 100, 200), 0);
    EXPECT_EQ(PixelsOtherThanBackground(650, 250, 100, 100), 0);
    ExpectColor(Pixel(1000, 300), 0, 0, 255, "the clip does not leak into later commands");
}

// Each of the first five sprites has one bad value: a centre, size, rotation or clip that is not
// finite, or a width of zero. Their intended boxes lie in the top-left area of 250 × 250 that is
// counted, so a command drawn in spite of its bad value shows up there.
TEST_F(SdlDrawerTest, CommandsWithBrokenNumbersAreSkipped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Sprite white = MakeShapeSprite(ShapeKind::Rectangle, Color::White);
    Add(SpriteAt(white, {nan, 100}, {50, 50}));
    Add(SpriteAt(white, {100, 100}, {infinity, 50}));
    Add(SpriteAt(white, {100, 100}, {50, 50})).rotation = nan;
    Add(SpriteAt(white, {100, 100}, {50, 50})).clip = ScreenRect{nan, 0, 100, 100};
    Add(SpriteAt(white, {100, 100}, {0, 50}));
    DrawCommand& text = Add(TextAt("broken", {300, 100}, {200, 50}));
    text.fontSize = nan;
    text.fillAmount = nan;
    DrawCommand& fill = Add(SpriteAt(white, {500, 100}, {50, 50}));
    fill.fill = FillMethod::Radial360;
    fill.fillAmount = nan;
    drawer_->Draw(list_);
    EXPECT_EQ(PixelsOtherThanBackground(0, 0, 250, 250), 0);
    // A fill amount that is not a number draws the whole picture rather than nothing or garbage.
    ExpectColor(Pixel(500, 100), 255, 255, 255, "broken fill amount");
}

TEST_F(SdlDrawerTest, ShapesAreAntiAliasedAndKeepTheirOutline) {
    SpriteRecipe ring;
    ring.shape = ShapeKind::Circle;
    ring.fill = Color::White;
    ring.outline = Color::Red;
    ring.outlineWidth = 0.1f;
    Add(SpriteAt(MakeShapeSprite(ring), {300, 300}, {200, 200}));
    drawer_->Draw(list_);
    ExpectColor(Pixel(300, 300), 255, 255, 255, "fill");
    const SDL_Color outline = Pixel(300, 210);
    EXPECT_GT(outline.r, 200);
    EXPECT_LT(outline.g, 60);
    // The point is 80 pixels from the centre both ways, about 113 along the diagonal, and the
    // radius is 100.
    EXPECT_TRUE(IsBackground(220, 220)) << "the corner of the box is outside the circle";
    // Somewhere along the edge a pixel is part covered: neither background nor outline.
    int partial = 0;
    for (int x = 200; x < 300; ++x) {
        // Finds the row where the circle's upper edge crosses column x. At x 240 the distance from
        // the centre is 60, the height is sqrt(10000 - 3600) = 80, and the edge is at row 220.
        // Truncating the height can place the true edge just above that row, so the row above is
        // examined as well.
        const int edge = 300 - static_cast<int>(std::sqrt(100.0 * 100 - (300 - x) * (300 - x)));
        for (const int y : {edge - 1, edge}) {
            const SDL_Color p = Pixel(x, y);
            // Red is 10 in the background and 255 in both outline and fill, so a value in between
            // can come just from a pixel the circle covers in part.
            partial += (p.r > 10 && p.r < 250) ? 1 : 0;
        }
    }
    EXPECT_GT(partial, 10);
}

TEST_F(SdlDrawerTest, ImagePixelsAreDrawnAsGiven) {
    auto image = std::make_shared<ImagePixels>();
    image->width = 2;
    image->height = 2;
    // Four bytes a pixel, row by row from the top: red and green, then blue and white. Four
    // different corners show a swapped axis or a swapped channel order.
    image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Add(SpriteAt(MakeImageSprite(image), {300, 300}, {200, 200}));
    drawer_->Draw(list_);
    ExpectColor(Pixel(205, 205), 255, 0, 0, "top left");
    ExpectColor(Pixel(395, 205), 0, 255, 0, "top right");
    ExpectColor(Pixel(205, 395), 0, 0, 255, "bottom left");
    ExpectColor(Pixel(395, 395), 255, 255, 255, "bottom right");
}

// A picture of 4 × 4 needs 64 bytes and gets 7, so reading it by its stated size would run past
// the data. It is drawn twice but logged once, and the log carries the sprite's name so that the
// culprit can be found.
TEST_F(SdlDrawerTest, BrokenImageIsReportedAndSkipped) {
    auto image = std::make_shared<ImagePixels>();
    image->width = 4;
    image->height = 4;
    image->rgba.assign(7, 255);
    LogCapture capture;
    Add(SpriteAt(MakeImageSprite(image, "avatar"), {300, 300}, {100, 100}));
    drawer_->Draw(list_);
    drawer_->Draw(list_);
    EXPECT_EQ(PixelsOtherThanBackground(250, 250, 100, 100), 0);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "avatar"));
}

// Both boxes cover x 100..500. The right-aligned text must leave ink in the last 60 columns and
// none in the first 300, while neither text may reach left of its box.
TEST_F(SdlDrawerTest, TextIsDrawnInItsBoxInTheTintColour) {
    DrawCommand& text = Add(TextAt("Sarvoli", {300, 100}, {400, 60}));
    text.tint = Color::Yellow;
    text.fontSize = 40;
    DrawCommand& right = Add(TextAt("Hi", {300, 300}, {400, 60}));
    right.align = TextAlign::Right;
    drawer_->Draw(list_);
    EXPECT_GT(PixelsOtherThanBackground(100, 70, 400, 60), 300);
    EXPECT_EQ(PixelsOtherThanBackground(0, 0, 100, 720), 0);
    // Right-aligned text sits at the right end of its box.
    EXPECT_GT(PixelsOtherThanBackground(440, 270, 60, 60), 50);
    EXPECT_EQ(PixelsOtherThanBackground(100, 270, 300, 60), 0);
}

// The letters are white and stay nearly grey at their soft edges, so the coloured pixels counted
// here come from the emoji.
TEST_F(SdlDrawerTest, EmojiInsideTextKeepTheirColours) {
    DrawCommand& text = Add(TextAt("Mirot 🍜 hot", {400, 100}, {600, 60}));
    text.tint = Color::White;
    text.fontSize = 40;
    drawer_->Draw(list_);
    EXPECT_GT(ColourfulPixels(100, 70, 600, 60), 300);
}

// The box covers x 120..280 and y 50..350. Aligning to the top left puts the first line at its top
// edge, and the second band starts 80 pixels lower, more than three times the font size of 24,
// where one unwrapped line would leave nothing.
TEST_F(SdlDrawerTest, LongTextWrapsInsideItsBox) {
    DrawCommand& text = Add(TextAt("one two three four five six seven eight", {200, 200}, {160, 300}));
    text.fontSize = 24;
    text.align = TextAlign::TopLeft;
    drawer_->Draw(list_);
    EXPECT_EQ(PixelsOtherThanBackground(285, 0, 995, 720), 0) << "nothing right of the box";
    EXPECT_GT(PixelsOtherThanBackground(120, 50, 160, 30), 50) << "first line";
    EXPECT_GT(PixelsOtherThanBackground(120, 130, 160, 30), 50) << "a later line";
}

TEST_F(SdlDrawerTest, AnElementBeingScaledReusesThePicturesOfItsRestingSize) {
    const Sprite panel = MakeShapeSprite(ShapeKind::RoundedRectangle, Color::Blue);
    // A panel with a text popping in: each frame a new size, the resting size drawn larger or smaller.
    auto frameAt = [&](float scale) {
        list_.commands.clear();
        DrawCommand& box = Add(SpriteAt(panel, {640, 360}, Vec2{600, 300} * scale));
        box.pictureScale = scale;
        DrawCommand& text = Add(TextAt("Your Privacy", {640, 360}, Vec2{500, 80} * scale));
        text.fontSize = 40 * scale;
        text.pictureScale = scale;
        drawer_->Draw(list_);
    };
    frameAt(1);
    const std::string resting = Bytes();
    const DrawStats made = drawer_->Stats();
    for (const float scale : {0.2f, 0.45f, 0.7f, 0.9f, 1.1f}) {
        frameAt(scale);
        EXPECT_EQ(drawer_->Stats().glyphRasterisations, made.glyphRasterisations) << scale;
        EXPECT_EQ(drawer_->Stats().shapeRasterisations, made.shapeRasterisations) << scale;
    }
    // The last frame was drawn at 1.1, so the panel is 660 × 330 around (640, 360). Asking for
    // nine tenths of that area allows for the rounded corners and still rules out a panel left at
    // its resting size, which has about 83 percent of it.
    EXPECT_GT(PixelsOtherThanBackground(640 - 330, 360 - 165, 660, 330), 600 * 300 * 1.1 * 1.1 * 0.9)
        << "the enlarged panel covers its whole box";
    frameAt(1);
    EXPECT_TRUE(Bytes() == resting) << "at rest the element is drawn as before it moved";
}

TEST_F(SdlDrawerTest, ASteadyFrameRasterisesNothingAndDrawsTheSameBytes) {
    Add(SpriteAt(MakeEmojiSprite("🍜"), {100, 100}, {64, 64}));
    Add(SpriteAt(MakeShapeSprite(ShapeKind::RoundedRectangle, Color::Blue), {300, 100}, {120, 60}));
    Add(SpriteAt(MakeTextSprite("Sale 🎉", Color::Red), {500, 100}, {200, 60}));
    Add(TextAt("Money 120 K 🪙\nsecond line", {800, 300}, {300, 200}));
    drawer_->Draw(list_);
    const DrawStats first = drawer_->Stats();
    const std::string firstBytes = Bytes();
    // Without this, the comparisons below would also hold for a drawer that drew or counted no
    // glyphs.
    EXPECT_GT(first.glyphRasterisations, 0u);
    drawer_->Draw(list_);
    EXPECT_EQ(drawer_->Stats().glyphRasterisations, first.glyphRasterisations);
    EXPECT_EQ(drawer_->Stats().shapeRasterisations, first.shapeRasterisations);
    EXPECT_TRUE(Bytes() == firstBytes) << "the second draw of the same frame differs";
    // By the second frame the scaled copies are kept too: from then on nothing new is made at all.
    const DrawStats second = drawer_->Stats();
    drawer_->Draw(list_);
    EXPECT_EQ(drawer_->Stats().textureUploads, second.textureUploads);
    EXPECT_EQ(drawer_->Stats().glyphRasterisations, first.glyphRasterisations);
    EXPECT_TRUE(Bytes() == firstBytes) << "the third draw of the same frame differs";
}

// A change of alpha reuses the picture of the text, while a change of its colour makes one new
// picture for the whole run. Red is drawn twice to show that the new picture is kept as well.
TEST_F(SdlDrawerTest, FadingTextRasterisesNothingAndANewColourOnlyOnce) {
    DrawCommand& text = Add(TextAt("Fading", {300, 300}, {300, 60}));
    drawer_->Draw(list_);
    const auto rasterised = drawer_->Stats().glyphRasterisations;
    text.tint = Color{1, 1, 1, 0.5f};
    drawer_->Draw(list_);
    EXPECT_EQ(drawer_->Stats().glyphRasterisations, rasterised);
    text.tint = Color::Red;
    drawer_->Draw(list_);
    drawer_->Draw(list_);
    EXPECT_EQ(drawer_->Stats().glyphRasterisations, rasterised + 1);
    EXPECT_GT(ColourfulPixels(150, 270, 300, 60), 30) << "the text is red now";
}

// With a budget of 0 Draw returns false after making one new picture and keeps it, so repeated
// calls make progress. The six circles differ in red, 0 to 200 in steps of 40, and so need a
// picture each; with the text that makes seven, six from unfinished frames and the last from the
// frame that returns true.
TEST_F(SdlDrawerTest, AFrameOutOfTimeStopsAfterANewPictureAndTheNextDrawsGoOnFromThere) {
    for (int i = 0; i < 6; ++i) {
        Add(SpriteAt(MakeShapeSprite(ShapeKind::Circle, Color::FromRgba8(40 * i, 90, 200)),
                     {100.0f + 150 * i, 300}, {120, 120}));
    }
    Add(TextAt("the last command", {640, 600}, {400, 60}));
    int unfinished = 0;
    // The bound of 100 turns a drawer that makes no progress into a failed count instead of an
    // endless loop.
    while (!drawer_->Draw(list_, 0) && unfinished < 100) {
        ++unfinished;
    }
    // Each unfinished frame made one new picture (the six circles' and the text run's, less the last one
    // made by the frame that finished).
    EXPECT_EQ(unfinished, 6);
    const std::string finished = Bytes();
    std::string error;
    // A new drawer without a time limit gives the reference frame: the interrupted frames must
    // leave no trace in the finished one.
    auto fresh = OffscreenDrawer::Create(1280, 720, &error);
    ASSERT_TRUE(fresh) << error;
    fresh->Draw(list_);
    EXPECT_TRUE(std::memcmp(fresh->Surface().pixels, finished.data(), finished.size()) == 0);
    EXPECT_TRUE(drawer_->Draw(list_, 0)) << "nothing is left to make";
}

// Uses the harder inputs, an emoji joined from several code points, a shape at an odd angle, and
// accents beside an emoji in one text. The second drawer shares no pictures with the first, so
// equal bytes mean the result does not depend on what a drawer has kept.
TEST_F(SdlDrawerTest, TwoDrawersGiveIdenticalBytes) {
    Add(SpriteAt(MakeEmojiSprite("👨‍👩‍👧"), {100, 100}, {64, 64}));
    SpriteRecipe pie;
    pie.shape = ShapeKind::PieSegment;
    pie.fill = Color::Yellow;
    pie.startDegrees = 30;
    pie.sweepDegrees = 100;
    Add(SpriteAt(MakeShapeSprite(pie), {300, 300}, {180, 180})).rotation = 17;
    Add(TextAt("déjà vu 🌶️", {700, 500}, {300, 80}));
    drawer_->Draw(list_);
    const std::string first = Bytes();
    std::string error;
    auto other = OffscreenDrawer::Create(1280, 720, &error);
    ASSERT_TRUE(other) << error;
    other->Draw(list_);
    const SDL_Surface& surface = other->Surface();
    EXPECT_TRUE(std::memcmp(surface.pixels, first.data(), first.size()) == 0);
}

TEST_F(SdlDrawerTest, MissingFontsAreReportedOnceAndDrawNothing) {
    // Starts before the drawer is created, so an error is counted whether it is logged on creation
    // or on the first draw.
    LogCapture capture;
    std::string error;
    FontFiles missing;
    missing.regular = "/nonexistent/font.ttf";
    missing.emoji = "/nonexistent/emoji.ttf";
    auto drawer = OffscreenDrawer::Create(320, 200, &error, missing);
    // Creation succeeds although neither font file exists; the failure shows in the log. Two draws
    // give two errors, one for each file and not one for each frame.
    ASSERT_TRUE(drawer) << error;
    Add(TextAt("Hello", {160, 100}, {300, 60}));
    Add(SpriteAt(MakeEmojiSprite("🍜"), {100, 100}, {64, 64}));
    drawer->Draw(list_);
    drawer->Draw(list_);
    EXPECT_EQ(capture.Count(log::Level::Error), 2);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "/nonexistent/font.ttf"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "/nonexistent/emoji.ttf"));
    EXPECT_EQ(drawer->Stats().glyphRasterisations, 0u);
}

TEST_F(SdlDrawerTest, ScreenshotIsAPngOfTheFrame) {
    Add(SpriteAt(MakeShapeSprite(ShapeKind::Circle, Color::Green), {640, 360}, {100, 100}));
    drawer_->Draw(list_);
    const std::string file = ::testing::TempDir() + "sdl_drawer_test_shot.png";
    // SavePng answers with an empty string on success and otherwise with a message, which the end
    // of the test expects to name the file.
    ASSERT_EQ(drawer_->SavePng(file), "");
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(SDL_RWread(in, signature, 1, 8), 8u);
    SDL_RWclose(in);
    EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0);
    std::remove(file.c_str());
    const std::string failure = drawer_->SavePng("/nonexistent/folder/shot.png");
    EXPECT_NE(failure.find("/nonexistent/folder/shot.png"), std::string::npos) << failure;
}

// Writes a picture set holding one picture, `id`, a square of one colour.
void WriteArtPicture(const std::filesystem::path& folder, int set, const std::string& id, Color colour) {
    std::filesystem::create_directories(folder / (std::to_string(set) + "x"));
    // The side grows with the set, 8 pixels for set 1 and 16 for set 2, so both files stand for
    // the same picture at different resolutions.
    const int side = 8 * set;
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    // An ASSERT needs a function that returns void, and it leaves just this helper; the calling
    // test carries on.
    ASSERT_NE(square, nullptr);
    SDL_FillRect(square, nullptr,
                 SDL_MapRGBA(square->format, static_cast<Uint8>(colour.r * 255),
                             static_cast<Uint8>(colour.g * 255), static_cast<Uint8>(colour.b * 255), 255));
    const std::string file = (folder / (std::to_string(set) + "x") / (id + ".png")).string();
    EXPECT_EQ(SavePngFile(*square, file), "");
    SDL_FreeSurface(square);
}

// A window drawn at 1920 × 1080 shows the view one and a half times larger: its art comes from the set
// drawn at twice the view's size; the view's own size draws the set made for it.
TEST_F(SdlDrawerTest, DrawnArtComesFromThePictureSetTheFramesScaleCallsFor) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "sdl_drawer_art";
    // Removes what an earlier, interrupted run may have left, so the drawer finds just the two
    // pictures written below.
    std::filesystem::remove_all(folder);
    WriteArtPicture(folder, 1, "dot", Color::Red);
    WriteArtPicture(folder, 2, "dot", Color::Blue);
    drawer_->Art().SetFolder(folder);
    Add(SpriteAt(MakeArtSprite("dot"), {300, 300}, {100, 100}));
    // The change of set falls between 1.25 and 1.5. One drawer goes through all four scales, so a
    // picture kept from set 1 must give way when the scale calls for set 2. The command's box
    // stays the same, and the colour alone tells which file was drawn.
    const struct {
        float scale;
        int set;
        SDL_Color colour;
    } cases[] = {{1, 1, {255, 0, 0, 255}},
                 {1.25f, 1, {255, 0, 0, 255}},
                 {1.5f, 2, {0, 0, 255, 255}},
                 {2, 2, {0, 0, 255, 255}}};
    for (const auto& scale : cases) {
        drawer_->Art().SetViewScale(scale.scale);
        drawer_->Draw(list_);
        EXPECT_EQ(drawer_->Art().Set(), scale.set) << scale.scale;
        ExpectColor(Pixel(300, 300), scale.colour.r, scale.colour.g, scale.colour.b,
                    "at a scale of " + std::to_string(scale.scale));
    }
    std::filesystem::remove_all(folder);
}

// The view scale is not set, so the path in the log holds the set used by default, 1x, between the
// folder and the picture's id. As with a broken image, a second draw adds no second error.
TEST_F(SdlDrawerTest, AMissingPictureDrawsNothingAndIsReportedOnceWithItsFile) {
    LogCapture capture;
    drawer_->Art().SetFolder("/nonexistent/art");
    Add(SpriteAt(MakeArtSprite("customer-nobody"), {300, 300}, {100, 100}));
    drawer_->Draw(list_);
    drawer_->Draw(list_);
    EXPECT_EQ(PixelsOtherThanBackground(250, 250, 100, 100), 0);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "/nonexistent/art/1x/customer-nobody.png"));
}

}  // namespace
}  // namespace engine
