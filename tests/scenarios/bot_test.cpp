#include <gtest/gtest.h>

#include "app/bot/bot_session.h"
#include "tests/scenarios/booted_level_fixture.h"

namespace sarvoli {
namespace {

TEST(BotTest, TheSameSeedGivesTheSameLevelOnEveryRunAndMachine) {
    const bot::LevelRun first = bot::PlayLevel(testkit::ShippedGameAssets(), 3, 42, {});
    const bot::LevelRun again = bot::PlayLevel(testkit::ShippedGameAssets(), 3, 42, {});
    EXPECT_EQ(first.hash, again.hash);
    EXPECT_EQ(first.ToJson(), again.ToJson());
    // Pinned: a change of this value means a change of the game's rules, its random draws or the bot.
    EXPECT_EQ(first.hash, 0x20a2a29a0705e84dULL) << first.ToJson();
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
