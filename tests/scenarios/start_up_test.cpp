/*
 * Runs the game through its start-up on simulated time and checks the screens and the save file
 * met on the way. Each test launches the game, lets time pass, then acts through taps or the
 * session and reads the outcome from the reported state, the object tree or the data folder. Time
 * must be advanced after a launch or tap before its result is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/automation_state.h"
#include "engine/automation/object_path.h"
#include "engine/core/data_folder.h"
#include "engine/headless/harness.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/scenes/build_list.h"
#include "game/session/session.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// Taps interface elements at their centres, as a player would.
class StartUpTest : public testkit::GameFixture {
  protected:
    void Tap(std::string_view path) {
        GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        const auto rect = game->world().Module<engine::UiSystem>().ScreenRectOf(*object);
        ASSERT_TRUE(rect.has_value()) << path;
        // The tap goes to the middle of the screen rectangle: x 100 with width 40 gives 120.
        game->Tap({rect->x + rect->w / 2, rect->y + rect->h / 2});
    }
};

TEST_F(StartUpTest, IntroForFiveSecondsThenTheTitleScreenThenTheMenu) {
    Launch();
    // 4.5 seconds stops just short of the five-second intro; the next 1.5 bring the total to 6,
    // past it.
    game->Seconds(4.5);
    EXPECT_NE(game->world().GetSceneByName("Intro"), nullptr);
    EXPECT_EQ(Find("//StartButton"), nullptr);

    game->Seconds(1.5);
    ASSERT_NE(Find("//StartButton"), nullptr);
    EXPECT_EQ(State()["scene"], "TitleScreen");
    EXPECT_EQ(State()["wallet"]["money"], testkit::ShippedGameAssets()->catalogue.wallet.money);
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "savedata.dat")) << "the title screen does not save";

    Tap("//StartButton");
    game->Frames(4);
    EXPECT_EQ(State()["scene"], "MenuScreen");
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "savedata.dat")) << "the menu is a save point";
    EXPECT_FALSE(Find("/MenuScreen/Canvas/NavigationBar")->ActiveInHierarchy())
        << "hidden during the first tour";

    // The tour has to be skipped first, because the navigation bar holding the back button is
    // inactive until then.
    Tap("/MenuScreen/Canvas/MenuTutorial/Page0/SkipButton");
    game->Frames(2);
    Tap("/MenuScreen/Canvas/NavigationBar/BackButton");
    game->Frames(4);
    EXPECT_EQ(State()["scene"], "TitleScreen");
}

TEST_F(StartUpTest, ProgressSurvivesARestart) {
    Launch();
    game->Seconds(6);
    // Changed before the start button is tapped, since entering the menu is what writes the save.
    SessionOf(game->world()).ChangeProgress()->money = 777;
    SessionOf(game->world()).ChangeProgress()->starsAchieved["Level1"] = 3;
    Tap("//StartButton");
    game->Frames(4);

    Launch();
    game->Seconds(6);
    EXPECT_EQ(State()["wallet"]["money"], 777);
    EXPECT_EQ(State()["stars"]["Level1"], 3);
}

TEST_F(StartUpTest, AnUnreadableSaveIsKeptAsideAndThePlayerIsToldOnce) {
    {
        // The inner scope closes the stream, so the bytes are on disk before the launch reads
        // them.
        std::ofstream bad(dataFolder / "savedata.dat", std::ios::binary);
        bad << "\xff\x00 not a save";
    }
    Launch();
    game->Seconds(6);
    EXPECT_EQ(State()["wallet"]["money"], testkit::ShippedGameAssets()->catalogue.wallet.money);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        // Matches by prefix, so whatever follows "corrupt" in the name is accepted.
        keptAside |= entry.path().filename().string().starts_with("savedata.dat.corrupt");
    }
    EXPECT_TRUE(keptAside);
    ASSERT_NE(SessionOf(game->world()).notices.Get(), nullptr);
    const GameObject* notice = SessionOf(game->world()).notices.Get()->Parts().notice;
    EXPECT_TRUE(notice->ActiveInHierarchy());
    EXPECT_FALSE(SessionOf(game->world()).notices.Get()->Parts().noticeText->GetText().empty());
}

}  // namespace
}  // namespace sarvoli
