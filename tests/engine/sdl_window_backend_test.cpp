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
    void SetUp() override {
        std::string error;
        session_ = SdlSession::Start(SdlSession::Video::Headless, &error);
        ASSERT_TRUE(session_) << error;
        window_ = SdlWindowBackend::Open(harness_.world(), {}, &error);
        ASSERT_TRUE(window_) << error;
    }

    void Push(SDL_Event event) {
        event.button.windowID = SDL_GetWindowID(window_->Window());
        SDL_PushEvent(&event);
    }

    std::unique_ptr<SdlSession> session_;
    Harness harness_;
    std::unique_ptr<SdlWindowBackend> window_;
};

TEST_F(SdlWindowBackendTest, TheGameSeesItsOwnScreenSizeAndFingersThroughTheLetterbox) {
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
    SDL_PushEvent(&quit);
    window_->RunFrame();
    EXPECT_TRUE(harness_.world().application().QuitRequested());
    EXPECT_EQ(window_->Stats().frames, drawn);
}

// The red value at the centre of the window's last frame, read through a screenshot.
int RedAtTheCentre(SdlWindowBackend& window) {
    const std::string file = ::testing::TempDir() + "sdl_window_backend_centre.png";
    EXPECT_EQ(window.Screenshot(file), "");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    std::remove(file.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << IMG_GetError();
        return -1;
    }
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    Uint32 value = 0;
    SDL_memcpy(&value, static_cast<const Uint8*>(shot->pixels) + shot->h / 2 * shot->pitch + shot->w / 2 * 4,
               4);
    SDL_Color color{};
    SDL_GetRGB(value, shot->format, &color.r, &color.g, &color.b);
    SDL_FreeSurface(shot);
    return color.r;
}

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
    EXPECT_EQ(RedAtTheCentre(*window_), 200) << "the frame that destroys the block still shows it";
    harness_.Frames(1);
    EXPECT_EQ(RedAtTheCentre(*window_), 20);
}

TEST_F(SdlWindowBackendTest, AScreenshotIsTheFrameTheGameSees) {
    World& world = harness_.world();
    world.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = Color::FromRgba8(20, 40, 60);
    world.CreateObject("Bowl")->AddComponent<SpriteRenderer>(MakeEmojiSprite("🍜"), Vec2{2, 2});
    GameObject* block = world.CreateObject("Block");
    block->transform().SetLocalPosition({4, 0});
    block->AddComponent<SpriteRenderer>(MakeShapeSprite(ShapeKind::Rectangle, Color::FromRgba8(200, 30, 90)));
    SDL_SetWindowSize(window_->Window(), 1000, 1000);
    window_->RunFrame();
    const std::string file = ::testing::TempDir() + "sdl_window_backend_test.png";
    ASSERT_EQ(window_->Screenshot(file), "");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    std::remove(file.c_str());
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);
    auto pixel = [shot](int x, int y) {
        Uint32 value = 0;
        SDL_memcpy(&value, static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4, 4);
        SDL_Color color{};
        SDL_GetRGB(value, shot->format, &color.r, &color.g, &color.b);
        return color;
    };
    // The view is whole and unscaled whatever the window's shape: the block (1 m = 72 px, 4 m right of the
    // centre) sits where the game put it.
    const SDL_Color corner = pixel(5, 5);
    EXPECT_EQ(corner.r, 20);
    EXPECT_EQ(corner.b, 60);
    const SDL_Color blockPixel = pixel(640 + 4 * 72, 360);
    EXPECT_EQ(blockPixel.r, 200);
    EXPECT_EQ(blockPixel.g, 30);
    const SDL_Color bowl = pixel(640, 380);
    EXPECT_FALSE(bowl.r == 20 && bowl.g == 40 && bowl.b == 60) << "the emoji is drawn in the middle";
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace engine
