#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/bot/level_bot.h"
#include "app/bot/level_hands.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/session/session.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using engine::GameObject;

// The whole loop a player goes through: title, menu, a level, its result, back to the menu, the next
// level, and a restart of the game that keeps what was earned.
class PlayLoopTest : public testkit::GameFixture {
  protected:
    // Starts (or restarts) the game and waits for the title screen.
    void Start() {
        Launch();
        hands = std::make_unique<bot::LevelHands>(game->world());
        game->Seconds(6);
    }

    void Tap(std::string_view path) {
        ASSERT_TRUE(game->RunUntil(
            [&] {
                const GameObject* object = Find(path);
                return object && object->ActiveInHierarchy();
            },
            5))
            << path;
        hands->Tap(*hands->ScreenPointOf(*Find(path)));
        while (hands->Busy()) {
            hands->Step();
            game->Frames(1);
        }
        game->Frames(5);
    }

    // The bot plays the open level to its result; the result count is skipped.
    void PlayLevel() {
        bot::LevelBot player(game->world());
        ASSERT_TRUE(
            game->RunUntil([this] { return game->world().FindObjectOfType<GameStates>() != nullptr; }, 5));
        for (int frame = 0; frame < 30 * 200; ++frame) {
            const GameStates* level = game->world().FindObjectOfType<GameStates>();
            if (level->gameState == GameState::END && level->starDoneCollect) {
                break;
            }
            player.Step();
            game->Frames(1);
        }
        game->Seconds(1);  // the result panel pops up
        Tap("/Gameplay/HudOverlay/ResultCanvas/Panel/SkipButton");
    }

    int ShownStars(std::string_view levelButton) const {
        int shown = 0;
        for (int k = 0; k < 3; ++k) {
            const GameObject* star = Find(std::string(levelButton) + "/Star" + std::to_string(k));
            shown += star && star->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    static constexpr std::string_view kGrid = "/MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/";

    std::unique_ptr<bot::LevelHands> hands;
};

TEST_F(PlayLoopTest, StarsAndMoneyEarnedInLevelsSurviveARestart) {
    Start();
    Tap("//StartButton");
    Tap("/MenuScreen/Canvas/MenuTutorial/Page0/SkipButton");
    const std::string level1 = std::string(kGrid) + "Level01";
    const std::string level2 = std::string(kGrid) + "Level02";
    EXPECT_EQ(ShownStars(level1), 0);
    Tap(level1);
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "Gameplay"; }, 5));
    EXPECT_EQ(State()["level"]["currentLevel"], 1);
    PlayLevel();
    ASSERT_EQ(State()["level"]["gameState"], "END");
    const int stars = State()["stars"].value("Level01", 0);
    ASSERT_GT(stars, 0) << State().dump();

    Tap("/Gameplay/HudOverlay/ResultCanvas/Panel/MenuButton");
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "MenuScreen"; }, 5)) << State().dump();
    EXPECT_EQ(ShownStars(level1), stars) << "the list shows the stars of the level just played";
    Tap(level2);
    ASSERT_TRUE(game->RunUntil([this] { return State().contains("level"); }, 5));
    EXPECT_EQ(State()["level"]["currentLevel"], 2);
    PlayLevel();
    Tap("/Gameplay/HudOverlay/ResultCanvas/Panel/MenuButton");
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "MenuScreen"; }, 5));
    game->Frames(2);
    const nlohmann::json before = State();

    Start();
    const nlohmann::json after = State();
    EXPECT_EQ(after["wallet"]["money"], before["wallet"]["money"]);
    EXPECT_EQ(after["wallet"]["levelFinished"], 3);
    EXPECT_EQ(after["stars"], before["stars"]);
    Tap("//StartButton");
    EXPECT_EQ(ShownStars(level1), stars);
    EXPECT_FALSE(Find("/MenuScreen/Canvas/MenuTutorial")->ActiveInHierarchy()) << "the tour is shown once";
}

// The game loses focus on a level's result screen, as a phone sends it to the background, and is then
// killed there without another word. The next start finds everything the level gave: its money, its
// stars and gem, the next level and the tutorials done. A child process carries on the game from the
// result screen, loses focus and is killed; this process then starts the game again on the same folder.
TEST_F(PlayLoopTest, ALevelLeftInTheBackgroundOnItsResultAndKilledThereIsKept) {
    Start();
    Tap("//StartButton");
    Tap("/MenuScreen/Canvas/MenuTutorial/Page0/SkipButton");
    Tap(std::string(kGrid) + "Level01");
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "Gameplay"; }, 5));
    const nlohmann::json beforeLevel = State();
    PlayLevel();
    const nlohmann::json onResult = State();
    ASSERT_EQ(onResult["level"]["gameState"], "END");
    ASSERT_EQ(onResult["stars"].value("Level01", 0), 3) << onResult.dump();
    ASSERT_GT(onResult["wallet"]["money"], beforeLevel["wallet"]["money"]);
    ASSERT_EQ(onResult["wallet"]["token"], beforeLevel["wallet"]["token"].get<int>() + 1) << "the gem";

    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        game->Focus(false);
        game->Frames(2);
        const char done = 1;
        [[maybe_unused]] const ssize_t told = ::write(saved[1], &done, 1);
        while (true) {
            ::pause();
        }
    }
    ::close(saved[1]);
    char done = 0;
    const ssize_t told = ::read(saved[0], &done, 1);
    ::close(saved[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(told, 1) << "the child ended before it lost focus";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Start();
    const nlohmann::json after = State();
    EXPECT_EQ(after["wallet"]["money"], onResult["wallet"]["money"]);
    EXPECT_EQ(after["wallet"]["token"], onResult["wallet"]["token"]);
    EXPECT_EQ(after["wallet"]["levelFinished"], 2);
    EXPECT_EQ(after["stars"], onResult["stars"]);
    const ProgressManager* store = SessionOf(game->world()).Progress();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->menuTutsDone);
    EXPECT_TRUE(store->gameTutsDone);
}

}  // namespace
}  // namespace sarvoli
