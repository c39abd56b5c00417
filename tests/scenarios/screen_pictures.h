#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/sdl/offscreen_drawer.h"
#include "engine/sdl/sdl_session.h"

namespace sarvoli::testkit {

// Pictures of a headless game's screen at the 1280 × 720 reference size, drawn offscreen as the driver's
// `screenshot` draws them; the session also gives the text measurer its fonts.
class ScreenPictures {
  public:
    // Call from the test's SetUp (it asserts).
    void Start() {
        std::string error;
        session_ = engine::SdlSession::Start(engine::SdlSession::Video::Headless, &error);
        ASSERT_NE(session_, nullptr) << error;
        drawer_ = engine::OffscreenDrawer::Create(1280, 720, &error);
        ASSERT_NE(drawer_, nullptr) << error;
    }

    // Draws the world's current frame to the PNG `file`.
    void Save(engine::World& world, const std::string& file) {
        engine::DrawList list;
        world.Module<engine::Renderer>().BuildDrawList({1280, 720}, list);
        drawer_->Draw(list);
        EXPECT_EQ(drawer_->SavePng(file), "") << file;
    }

  private:
    std::unique_ptr<engine::SdlSession> session_;
    std::unique_ptr<engine::OffscreenDrawer> drawer_;
};

}  // namespace sarvoli::testkit
