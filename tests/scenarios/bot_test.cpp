#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "app/bot/bot_session.h"
#include "app/bot/level_bot.h"
#include "app/bot/skill.h"
#include "engine/input/input_system.h"
#include "tests/scenarios/booted_level_fixture.h"

namespace sarvoli {
namespace {

TEST(BotTest, TheSameSeedGivesTheSameLevelOnEveryRunAndMachine) {
    const bot::LevelRun first = bot::PlayLevel(testkit::ShippedGameAssets(), 3, 42, {});
    const bot::LevelRun again = bot::PlayLevel(testkit::ShippedGameAssets(), 3, 42, {});
    EXPECT_EQ(first.hash, again.hash);
    EXPECT_EQ(first.ToJson(), again.ToJson());
    // Pinned: a change of this value means a change of the game's rules, its random draws or the bot.
    EXPECT_EQ(first.hash, 0xf252c606c5a68e50ULL) << first.ToJson();
    EXPECT_NE(bot::PlayLevel(testkit::ShippedGameAssets(), 3, 43, {}).hash, first.hash)
        << "another seed, another day";
}

TEST(BotTest, ProfilesAreReadFromTheCommandLine) {
    std::string error;
    EXPECT_EQ(bot::Profile::Parse("new", &error)->kind, bot::Profile::Kind::NewPlayer);
    EXPECT_EQ(bot::Profile::Parse("owned-all", &error)->kind, bot::Profile::Kind::OwnedAll);
    EXPECT_FALSE(bot::Profile::Parse("/no/such/save.dat", &error));
    EXPECT_NE(error.find("new, owned-all or a save file"), std::string::npos);
}

TEST(BotTest, SkillsAreKnownByNameWithTheirPauseAndMistakes) {
    struct Case {
        std::string_view name;
        int pauseFrames;
        int wrongBowlOneIn;
    };
    for (const Case c :
         {Case{"machine", 0, 0}, Case{"quick", 9, 0}, Case{"casual", 18, 20}, Case{"new", 27, 10}}) {
        const std::optional<bot::Skill> skill = bot::SkillNamed(c.name);
        ASSERT_TRUE(skill) << c.name;
        EXPECT_EQ(skill->name, c.name);
        EXPECT_EQ(skill->PauseFrames(), c.pauseFrames) << c.name;
        EXPECT_EQ(skill->wrongBowlOneIn, c.wrongBowlOneIn) << c.name;
    }
    EXPECT_EQ(bot::SkillNamed("machine"), bot::kMachine);
    for (std::string_view unknown : {"", "Quick", "fast", "new "}) {
        EXPECT_FALSE(bot::SkillNamed(unknown)) << "'" << unknown << "'";
    }
}

// A skill only waits and errs: one that does neither plays the machine's level to the same hash, and a
// human skill's run repeats for its seed.
TEST(BotTest, ASkillPlaysTheMachinesLevelAndRepeatsForItsSeed) {
    const bot::Skill neither{.name = "neither"};
    EXPECT_EQ(bot::PlayLevel(testkit::ShippedGameAssets(), 3, 42, {}, neither).hash, 0xf252c606c5a68e50ULL);
    for (std::string_view name : {"quick", "casual", "new"}) {
        const bot::Skill skill = *bot::SkillNamed(name);
        const bot::LevelRun first = bot::PlayLevel(testkit::ShippedGameAssets(), 1, 3, {}, skill);
        const bot::LevelRun again = bot::PlayLevel(testkit::ShippedGameAssets(), 1, 3, {}, skill);
        EXPECT_EQ(first.ToJson(), again.ToJson()) << name;
        EXPECT_NE(first.hash, 0u) << name;
        EXPECT_GT(first.served, 0) << name;
    }
}

// Over enough bowls a casual player spoils some, throws every one of them away and still serves.
TEST(BotTest, ACasualPlayerThrowsItsWrongBowlsAwayAndStillServes) {
    int wrong = 0;
    int thrown = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const bot::LevelRun run =
            bot::PlayLevel(testkit::ShippedGameAssets(), 1, seed, {}, *bot::SkillNamed("casual"));
        EXPECT_GT(run.served, 0) << run.ToJson();
        EXPECT_LE(run.wrongBowls - run.thrownBowls, 1)
            << "only the last may still be on the counter: " << run.ToJson();
        wrong += run.wrongBowls;
        thrown += run.thrownBowls;
    }
    EXPECT_GT(wrong, 0) << "one bowl in 20 over five levels of about twenty bowls";
    EXPECT_GE(thrown, wrong - 5);
}

class SkillPlayTest : public testkit::BootedLevelFixture {
  protected:
    struct Gesture {
        std::int64_t down = 0;
        std::int64_t up = 0;
    };

    // Lets `player` play `seconds` of the level, and notes the frame each gesture's finger went down and up.
    std::vector<Gesture> Watch(
        bot::LevelBot& player, double seconds, const std::function<void()>& everyFrame = [] {}) {
        std::vector<Gesture> gestures;
        const std::int64_t end = game->Frame() + static_cast<std::int64_t>(seconds * 30);
        while (game->Frame() < end) {
            player.Step();
            game->Frames(1);
            for (const engine::Touch& touch : InputOf(game->world()).Touches()) {
                if (touch.phase == engine::TouchPhase::Began) {
                    gestures.push_back({game->Frame(), 0});
                } else if (touch.phase == engine::TouchPhase::Ended && !gestures.empty()) {
                    gestures.back().up = game->Frame();
                }
            }
            everyFrame();
        }
        return gestures;
    }
};

// The pause is the player's time to think between two gestures, on the game's own clock; the taps and the
// drags themselves are as quick as the machine's.
TEST_F(SkillPlayTest, ThePauseElapsesBetweenGesturesAndTheGesturesKeepTheirSpeed) {
    for (std::string_view name : {"machine", "quick", "new"}) {
        const bot::Skill skill = *bot::SkillNamed(name);
        Launch(1, testkit::TutorialSeen, 2);
        bot::LevelBot player(game->world(), skill, 2);
        const std::vector<Gesture> gestures = Watch(player, 60);
        ASSERT_GT(gestures.size(), 20u) << name;
        EXPECT_LE(player.Tally().gestures - static_cast<int>(gestures.size()), 1)
            << name << ": the game saw each";
        std::set<std::int64_t> lengths;
        std::int64_t shortestGap = 1'000'000;
        for (std::size_t i = 0; i + 1 < gestures.size(); ++i) {
            lengths.insert(gestures[i].up - gestures[i].down);
            shortestGap = std::min(shortestGap, gestures[i + 1].down - gestures[i].up);
        }
        EXPECT_EQ(lengths, (std::set<std::int64_t>{1, 9})) << name << ": a tap lasts a frame, a drag nine";
        EXPECT_EQ(shortestGap, skill.PauseFrames() + 1)
            << name << ": the pause, and the frame the hand looks";
    }
}

// A bowl given a wrong topping leaves the counter through the trash, which charges its price; no customer
// receives it.
TEST_F(SkillPlayTest, AWrongBowlIsThrownAwayNeverServed) {
    const bot::Skill sloppy{.name = "sloppy", .pauseSeconds = 0.3, .wrongBowlOneIn = 1};
    Launch(1, testkit::TutorialSeen, 4);
    bot::LevelBot player(game->world(), sloppy, 4);
    const engine::GameObject* watched = nullptr;
    int moneyBefore = 0;
    int servedBefore = 0;
    int thrownSeen = 0;
    Watch(player, 90, [&] {
        const GameStates& level = *Level();
        if (watched && !player.WrongBowl()) {
            EXPECT_FALSE(watched->ActiveSelf()) << "off the counter";
            EXPECT_LT(level.money, moneyBefore) << "through the trash, at its price";
            EXPECT_EQ(level.customerServed, servedBefore) << "not to a customer";
            ++thrownSeen;
        }
        watched = player.WrongBowl();
        moneyBefore = level.money;
        servedBefore = level.customerServed;
    });
    EXPECT_GE(thrownSeen, 3);
    EXPECT_EQ(player.Tally().thrownBowls, thrownSeen);
    EXPECT_LE(player.Tally().wrongBowls - thrownSeen, 1);
}

// Fifty levels in a row, as a long session would play them; the sanitizer build checks for leaks and
// undefined behaviour on the way.
TEST(BotTest, FiftyLevelsInARowPlayCleanly) {
    int stars = 0;
    for (int level = 1; level <= 50; ++level) {
        const bot::LevelRun run = bot::PlayLevel(testkit::ShippedGameAssets(), level, 7, {});
        EXPECT_GT(run.served, 0) << run.ToJson();
        stars += run.stars;
    }
    EXPECT_GT(stars, 0);
}

}  // namespace
}  // namespace sarvoli
