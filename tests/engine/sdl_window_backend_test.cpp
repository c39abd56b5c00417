/*
 * Opens a real engine window on SDL's dummy driver over a headless world, feeds it synthetic SDL
 * events, and checks what the game sees and which pixels come out. The fixture starts the SDL
 * session, then the window on the harness's world; a test builds a scene, pushes events and calls
 * RunFrame, which handles the events and steps the world. Results are read from the harness's
 * input, from the drawn and presented counters, and from screenshots saved as PNG and loaded back.
 * A derived fixture swaps in a renderer with twice the pixels, to keep window points and drawing
 * pixels apart.
 */
#include "engine/sdl/sdl_window_backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/headless/harness.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/offscreen_drawer.h"
#include "engine/sdl/sdl_session.h"

namespace engine {
namespace {

// A window on SDL's dummy video driver: no display needed, drawn by the software renderer.
class SdlWindowBackendTest : public ::testing::Test {
  protected:
    // The session has to be running before a window can be opened. A fatal assertion here makes
    // GoogleTest skip the test body, so tests may use window_ without a null check. Settings() is
    // virtual and is called from SetUp rather than a constructor, so a derived fixture's override
    // takes effect.
    void SetUp() override {
        std::string error;
        session_ = SdlSession::Start(SdlSession::Video::Headless, &error);
        ASSERT_TRUE(session_) << error;
        window_ = SdlWindowBackend::Open(harness_.world(), Settings(), &error);
        ASSERT_TRUE(window_) << error;
    }

    virtual WindowSettings Settings() { return {}; }

    // The window id is written through the button member of the SDL_Event union, so this helper is
    // for mouse button events; other tests fill in their own ids. SDL copies the event into its
    // queue, so the local copy may go away on return.
    void Push(SDL_Event event) {
        event.button.windowID = SDL_GetWindowID(window_->Window());
        SDL_PushEvent(&event);
    }

    // A camera with a plain background and one block 4 m right of the centre (1 m = 72 pixels).
    GameObject* MakeScene() {
        World& world = harness_.world();
        world.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = Color::FromRgba8(20, 40, 60);
        GameObject* block = world.CreateObject("Block");
        // The view is 1280 pixels wide, so the block's centre lands at 640 + 4 * 72 = 928 and its
        // 72 columns are 892 to 963. The view's centre and corners stay plain background.
        block->transform().SetLocalPosition({4, 0});
        block->AddComponent<SpriteRenderer>(
            MakeShapeSprite(ShapeKind::Rectangle, Color::FromRgba8(200, 30, 90)));
        return block;
    }

    // The window's screenshot as an RGB888 picture (the caller frees it), or nullptr: the frame the game
    // sees, or with `asTheWindowShowsIt` the window's own pixels.
    SDL_Surface* TakeScreenshot(const std::string& name, bool asTheWindowShowsIt = false) {
        const std::string file = ::testing::TempDir() + name + ".png";
        const std::string failure =
            asTheWindowShowsIt ? window_->WindowScreenshot(file) : window_->Screenshot(file);
        // An empty string means the screenshot was written. EXPECT is used because ASSERT needs a
        // function that returns void; a missing file then also shows up as a failed load below.
        EXPECT_EQ(failure, "");
        SDL_Surface* loaded = IMG_Load(file.c_str());
        std::remove(file.c_str());
        if (loaded == nullptr) {
            ADD_FAILURE() << IMG_GetError();
            return nullptr;
        }
        // PixelAt reads four bytes per pixel, so whatever format the PNG loaded as is converted
        // first. The loaded surface is a separate object and is freed here.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        return shot;
    }

    // The red value at the centre of the window's last frame, read through a screenshot.
    int RedAtTheCentre() {
        SDL_Surface* shot = TakeScreenshot("sdl_window_backend_centre");
        if (shot == nullptr) {
            // No colour channel can be -1, so a failed screenshot cannot match an expected red
            // value.
            return -1;
        }
        const int red = PixelAt(shot, shot->w / 2, shot->h / 2).r;
        SDL_FreeSurface(shot);
        return red;
    }

    // Expects a surface with 32-bit pixels and a position inside it; neither is checked. Rows are
    // stepped by pitch, in bytes, because a row may be padded beyond its width times four.
    static SDL_Color PixelAt(SDL_Surface* shot, int x, int y) {
        Uint32 value = 0;
        SDL_memcpy(&value, static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4, 4);
        SDL_Color color{};
        SDL_GetRGB(value, shot->format, &color.r, &color.g, &color.b);
        return color;
    }

    // Members are destroyed in reverse order: the window first, then the harness whose world it
    // was opened on, and the SDL session last. Reordering them would leave the window outliving
    // what it uses.
    std::unique_ptr<SdlSession> session_;
    Harness harness_;
    std::unique_ptr<SdlWindowBackend> window_;
};

TEST_F(SdlWindowBackendTest, TheGameSeesItsOwnScreenSizeAndFingersThroughTheLetterbox) {
    // The 1280x720 view fits a 1920x1200 window at scale 1.5, filling 1920x1080 with bars of 60
    // pixels above and below. The press at (960, 1140) therefore becomes 960 / 1.5 = 640 and (1140
    // - 60) / 1.5 = 720, the view's bottom edge.
    SDL_SetWindowSize(window_->Window(), 1920, 1200);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 960;
    press.button.y = 1140;
    Push(press);
    window_->RunFrame();
    EXPECT_EQ(harness_.input().ScreenSize().x, 1280);
    EXPECT_EQ(harness_.input().ScreenSize().y, 720);
    const Finger* finger = harness_.input().FindFinger(0);
    ASSERT_NE(finger, nullptr);
    EXPECT_FLOAT_EQ(finger->screenPosition.x, 640);
    EXPECT_FLOAT_EQ(finger->screenPosition.y, 720);
}

TEST_F(SdlWindowBackendTest, ClosingTheWindowQuitsAndStopsDrawing) {
    window_->RunFrame();
    const std::uint64_t drawn = window_->Stats().frames;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A quit event belongs to no window, so it is pushed directly instead of through Push.
    SDL_PushEvent(&quit);
    window_->RunFrame();
    EXPECT_TRUE(harness_.world().application().QuitRequested());
    EXPECT_EQ(window_->Stats().frames, drawn);
}

// Uses its own block at the origin, because MakeScene's block leaves the centre pixel uncovered.
// Destruction takes effect after the frame is drawn: the step following Destroy still reads red
// 200, and the next one reads the background's 20.
TEST_F(SdlWindowBackendTest, TheWorldsStepDrawsTheFrameBeforeItsDestruction) {
    World& world = harness_.world();
    world.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = Color::FromRgba8(20, 40, 60);
    GameObject* block = world.CreateObject("Block");
    block->AddComponent<SpriteRenderer>(MakeShapeSprite(ShapeKind::Rectangle, Color::FromRgba8(200, 30, 90)));
    const std::uint64_t drawn = window_->Stats().frames;
    harness_.Frames(1);
    EXPECT_EQ(window_->Stats().frames, drawn + 1) << "a step of the world alone draws through the window";

    world.Destroy(block);
    harness_.Frames(1);
    EXPECT_EQ(RedAtTheCentre(), 200) << "the frame that destroys the block still shows it";
    harness_.Frames(1);
    EXPECT_EQ(RedAtTheCentre(), 20);
}

// Skipping a picture must not skip the simulation, so the world's frame count is compared with the
// window's counters. The move to 4.002 shifts the block by 0.002 * 72 = 0.144 pixels and presents
// nothing; the move to 4.5 shifts it by 36 pixels and presents once. Five RunFrame calls give five
// timing records but two presented frames.
TEST_F(SdlWindowBackendTest, AFrameThatLooksTheSameIsNeitherDrawnNorPresentedButTheWorldSteps) {
    GameObject* block = MakeScene();
    const std::int64_t firstFrame = harness_.world().time().frameCount;
    for (int i = 0; i < 3; ++i) {
        window_->RunFrame();
    }
    EXPECT_EQ(harness_.world().time().frameCount, firstFrame + 3);
    EXPECT_EQ(window_->Presented(), 1u);
    EXPECT_EQ(window_->Stats().frames, 1u);

    block->transform().SetLocalPosition({4.002f, 0});  // a seventh of a pixel
    window_->RunFrame();
    EXPECT_EQ(window_->Presented(), 1u);
    block->transform().SetLocalPosition({4.5f, 0});
    window_->RunFrame();
    EXPECT_EQ(window_->Presented(), 2u);
    const FrameReport report = window_->FrameStatistics().Take();
    EXPECT_EQ(report.work.frames, 5u) << "every frame's work is recorded";
    EXPECT_EQ(report.processor.frames, 5u) << "and the main thread's processor time in it";
}

TEST_F(SdlWindowBackendTest, WindowEventsDrawTheFrameAgain) {
    MakeScene();
    window_->RunFrame();
    // This second frame changes nothing, and the count staying at 1 shows that the scene alone
    // causes no presenting. Any later increase therefore comes from the window event.
    window_->RunFrame();
    ASSERT_EQ(window_->Presented(), 1u);
    for (const Uint8 change : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        event.window.windowID = SDL_GetWindowID(window_->Window());
        SDL_PushEvent(&event);
        const std::uint64_t before = window_->Presented();
        window_->RunFrame();
        EXPECT_EQ(window_->Presented(), before + 1) << static_cast<int>(change);
    }
}

TEST_F(SdlWindowBackendTest, F3ShowsTheStatisticsLineInTheWindowButNotInScreenshots) {
    MakeScene();
    window_->RunFrame();
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F3;
    press.key.windowID = SDL_GetWindowID(window_->Window());
    SDL_PushEvent(&press);
    // The line's text is a new picture: on a busy machine its frame may pass the picture budget and be
    // held back, but the window shows it at the latest once the unfinished frames run out.
    for (int frame = 0; frame <= SdlWindowBackend::kMaxUnfinishedFrames && window_->Presented() < 2;
         ++frame) {
        window_->RunFrame();
    }
    EXPECT_EQ(window_->Presented(), 2u) << "the line appears";
    SDL_Surface* shot = TakeScreenshot("sdl_window_backend_f3");
    ASSERT_NE(shot, nullptr);
    const SDL_Color corner = PixelAt(shot, 5, 5);
    SDL_FreeSurface(shot);
    EXPECT_EQ(corner.r, 20);
    EXPECT_EQ(corner.b, 60);
}

// The window is made square on purpose: the view would have to shrink to 1000 pixels wide to fit
// it, yet the screenshot must keep 1280x720 with the block's centre at column 928.
TEST_F(SdlWindowBackendTest, AScreenshotIsTheFrameTheGameSees) {
    MakeScene();
    harness_.world().CreateObject("Bowl")->AddComponent<SpriteRenderer>(MakeEmojiSprite("🍜"), Vec2{2, 2});
    SDL_SetWindowSize(window_->Window(), 1000, 1000);
    window_->RunFrame();
    SDL_Surface* shot = TakeScreenshot("sdl_window_backend_test");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);
    // The view is whole and unscaled whatever the window's shape: the block sits where the game put it.
    const SDL_Color corner = PixelAt(shot, 5, 5);
    EXPECT_EQ(corner.r, 20);
    EXPECT_EQ(corner.b, 60);
    const SDL_Color blockPixel = PixelAt(shot, 640 + 4 * 72, 360);
    EXPECT_EQ(blockPixel.r, 200);
    EXPECT_EQ(blockPixel.g, 30);
    const SDL_Color bowl = PixelAt(shot, 640, 380);
    // Only a difference from the background is required, since the emoji's exact colours are not
    // fixed by this test.
    EXPECT_FALSE(bowl.r == 20 && bowl.g == 40 && bowl.b == 60) << "the emoji is drawn in the middle";
    SDL_FreeSurface(shot);
}

// A high-density display: the window's drawing pixels are twice its points each way.
class SdlHighDensityWindowTest : public SdlWindowBackendTest {
  protected:
    // The window's renderer draws into pixels_, so the window must be gone before the surface is
    // freed. SDL_FreeSurface accepts null, which covers a SetUp that failed before Settings() ran.
    void TearDown() override {
        window_.reset();
        SDL_FreeSurface(pixels_);
    }

    WindowSettings Settings() override {
        pixels_ = SDL_CreateRGBSurfaceWithFormat(0, 2560, 1440, 32, SDL_PIXELFORMAT_RGB888);
        WindowSettings settings;
        // The factory ignores the window it is given and renders into the 2560x1440 surface, twice
        // the 1280x720 view each way. The window itself keeps its default size in points.
        settings.makeRenderer = [this](SDL_Window*) { return SDL_CreateSoftwareRenderer(pixels_); };
        return settings;
    }

    // Owned by the fixture: a software renderer does not free the surface it draws on.
    SDL_Surface* pixels_ = nullptr;
};

TEST_F(SdlHighDensityWindowTest, TheWindowIsDrawnAtItsPixelsAndTouchedAtItsPoints) {
    MakeScene();
    window_->RunFrame();

    SDL_Surface* shot = TakeScreenshot("sdl_window_backend_dense", true);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 2560);
    EXPECT_EQ(shot->h, 1440);
    // The block spans view columns 892..963; drawn at twice the size, not enlarged from the view's pixels,
    // its edge is as sharp at 2x as at 1x: no blended column beside it.
    const SDL_Color outside = PixelAt(shot, 2 * 892 - 1, 720);
    // View column 892 begins at drawing column 1784, so 1783 must be pure background and 1784 pure
    // block. Row 720 is the middle of the 1440 rows.
    const SDL_Color inside = PixelAt(shot, 2 * 892, 720);
    SDL_FreeSurface(shot);
    EXPECT_EQ(outside.r, 20);
    EXPECT_EQ(outside.b, 60);
    EXPECT_EQ(inside.r, 200);
    EXPECT_EQ(inside.b, 90);

    SDL_Surface* view = TakeScreenshot("sdl_window_backend_dense_view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->w, 1280) << "the game's own screenshot keeps the view's size";
    EXPECT_EQ(PixelAt(view, 892, 360).r, 200);
    EXPECT_EQ(PixelAt(view, 891, 360).r, 20);
    SDL_FreeSurface(view);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // The middle of the window in points must arrive unchanged; treating it as drawing pixels
    // would halve it to (320, 180).
    press.button.x = 640;
    press.button.y = 360;
    Push(press);
    window_->RunFrame();
    const Finger* finger = harness_.input().FindFinger(0);
    ASSERT_NE(finger, nullptr);
    EXPECT_FLOAT_EQ(finger->screenPosition.x, 640) << "the mouse arrives in window points";
    EXPECT_FLOAT_EQ(finger->screenPosition.y, 360);
}

}  // namespace
}  // namespace engine
