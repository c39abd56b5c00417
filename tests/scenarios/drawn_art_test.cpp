/*
 * Plays a level until customers, a bowl with eight toppings and two drinks are on show, then
 * checks the pictures in the driver's object listing. The fixture starts the level and waits for
 * play to begin; the test sends the taps, sorts the listed paths into kinds with regular
 * expressions and looks up each sprite's SVG on disk. The loop checks only what the patterns find,
 * so the closing counts catch a pattern that no longer matches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "app/bot/bot_session.h"
#include "app/bot/level_bot.h"
#include "tests/scenarios/booted_level_fixture.h"
#include "tests/scenarios/game_driver.h"

namespace sarvoli {
namespace {

// What a level draws, as the driver's `tree` lists it: every person, bowl, topping and drink names a
// picture of our own, and every picture named has its drawing in assets/art.
class DrawnArtTest : public testkit::BootedLevelFixture {
  protected:
    void SetUp() override {
        Launch(5, [](ProgressManager& progress) {
            testkit::TutorialSeen(progress);
            bot::OwnEverything(progress);
        });
        // The driver keeps a reference to the harness, so it is built only once Launch has made
        // the game.
        driver = std::make_unique<testkit::GameDriver>(*game);
        ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::GAMEPLAY; }, 8));
    }

    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(DrawnArtTest, EveryPersonBowlToppingAndDrinkOfALevelDrawsAPictureOfOurOwn) {
    driver->Run("seconds 4");
    driver->Run("tap //BowlButton");
    driver->Run("frames 20");
    for (const char* item : {"Kerupuk", "Cakwe", "Emping", "Tongcai", "Ayam", "Kacang", "Cabe", "Kecap"}) {
        driver->Run(std::string("tap //Button_") + item);
        driver->Run("frames 3");
    }
    driver->Run("tap //Button_Tea");
    driver->Run("tap //Button_OrangeJuice");
    driver->Run("frames 10");
    const std::string toppings = "(Kerupuk|Cakwe|Emping|Tongcai|Ayam|Kacang|Cabe|Kecap)";
    // A pattern has to match the whole path, which keeps the kinds apart:
    // /Gameplay/Bowl#1/Mirot/Steam counts as a bowl, /Gameplay/Bowl#1/Cabe/Picture as a topping on
    // one.
    const std::map<std::string, std::regex> kinds = {
        {"person", std::regex("/Gameplay/Customer_[^/]+/Body/(Person|Face)")},
        {"order", std::regex("/Gameplay/Customer_[^/]+/BalloonOrder/(MirotSetParent/MirotSet/(Mirot|" +
                             toppings + ")|DrinkGroup/(Tea|OrangeJuice))")},
        {"bowl", std::regex("/Gameplay/Bowl#[0-9]+/Mirot(/Steam)?")},
        {"topping on a bowl", std::regex("/Gameplay/Bowl#[0-9]+/" + toppings + "/Picture")},
        {"drink", std::regex("/Gameplay/(TeaCup|OrangeJuiceCup)#[0-9]+/(Cup|Front|Badge)")},
        {"button", std::regex("/Gameplay/Canvas/CounterPanel/.*/(BowlButton|Button_[A-Za-z]+)/Picture")},
    };
    std::map<std::string, int> seen;
    const nlohmann::json tree = driver->Run("tree /Gameplay");
    for (const nlohmann::json& object : tree["objects"]) {
        const std::string path = object["path"];
        for (const auto& [kind, pattern] : kinds) {
            if (!std::regex_match(path, pattern)) {
                continue;
            }
            ++seen[kind];
            const std::string sprite = object.value("sprite", "");
            // Fatal because the next step relies on the prefix: substr(4) drops the four
            // characters of "art:", so "art:x" is looked up as art/x.svg.
            ASSERT_TRUE(sprite.starts_with("art:")) << path << " draws " << sprite;
            const std::filesystem::path drawing =
                std::filesystem::path(SARVOLI_ASSET_DIR) / "art" / (sprite.substr(4) + ".svg");
            EXPECT_TRUE(std::filesystem::exists(drawing)) << path << ": no " << drawing;
        }
    }
    // Customers may keep arriving, so their counts are minimums; the taps fix the cups, toppings
    // and buttons, so those are exact, such as two cups of three parts making 6.
    EXPECT_GE(seen["person"], 4) << "two customers, each a person and a face";
    EXPECT_GE(seen["order"], 2);
    EXPECT_GE(seen["bowl"], 2) << "a bowl and its steam";
    EXPECT_EQ(seen["topping on a bowl"], 8) << "the bowl carries all eight";
    EXPECT_EQ(seen["drink"], 6) << "a tea and a juice cup";
    EXPECT_EQ(seen["button"], 11) << "the bowl, eight toppings and two drinks";
}

}  // namespace
}  // namespace sarvoli
