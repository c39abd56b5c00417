// A level played again builds its scene anew, sprites included: its pictures are the ones the first play
// made, so from the second play on nothing is added to the texture cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/sdl/offscreen_drawer.h"
#include "engine/sdl/sdl_session.h"
#include "game/core/level_manager.h"
#include "game/session/session.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

class ReplayPicturesTest : public testkit::GameFixture {
  protected:
    void SetUp() override {
        std::string error;
        session = engine::SdlSession::Start(engine::SdlSession::Video::Headless, &error);
        ASSERT_NE(session, nullptr) << error;
        drawer = engine::OffscreenDrawer::Create(1280, 720, &error);
        ASSERT_NE(drawer, nullptr) << error;
        Launch();
        driver = std::make_unique<testkit::GameDriver>(*game);
    }

    nlohmann::json Run(std::string_view command) { return driver->Run(command); }

    // The level's first screen, its tutorial over the counter and the HUD, drawn twice as two frames are:
    // what the drawer makes for it stays in its cache.
    void DrawLevelStart() {
        ASSERT_EQ(Run("wait //TutorialPanel/SkipButton 20")["ok"], true);
        Run("seconds 1");
        for (int frame = 0; frame < 2; ++frame) {
            engine::DrawList list;
            game->world().Module<engine::Renderer>().BuildDrawList({1280, 720}, list);
            drawer->Draw(list);
        }
    }

    std::uint64_t PicturesMade() const {
        const engine::DrawStats& stats = drawer->Stats();
        return stats.glyphRasterisations + stats.shapeRasterisations + stats.textureUploads;
    }

    std::unique_ptr<engine::SdlSession> session;
    std::unique_ptr<engine::OffscreenDrawer> drawer;
    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(ReplayPicturesTest, PlayingALevelAgainAddsNothingToTheTextureCache) {
    Run("wait //StartButton 20");
    Run("tap //StartButton");
    Run("wait /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton 10");
    Run("tap /MenuScreen/Canvas/MenuTutorial/Page0/SkipButton");
    Run("tap /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01");
    DrawLevelStart();
    const std::size_t firstPlay = drawer->Textures().Count();
    EXPECT_GT(firstPlay, 20u);
    ChangeScene(SessionOf(game->world()), Constants::GamePlay);  // what the result screen's restart does
    DrawLevelStart();
    const std::size_t secondPlay = drawer->Textures().Count();
    const std::uint64_t madeByTwoPlays = PicturesMade();
    ChangeScene(SessionOf(game->world()), Constants::GamePlay);
    DrawLevelStart();
    EXPECT_EQ(drawer->Textures().Count(), secondPlay);
    EXPECT_EQ(PicturesMade(), madeByTwoPlays) << "the third play made pictures";
}

}  // namespace
}  // namespace sarvoli
