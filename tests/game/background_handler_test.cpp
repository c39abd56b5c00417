/*
 * Checks BackgroundHandler first as a plain rule from an hour to a set, then as a component in a
 * headless world. The component cases fill the template lists after AddComponent but before the
 * first frame, because the choice falls in that frame and is then kept. The templates differ only
 * by name, so the child's name tells which one was used.
 */
#include "game/level/background_handler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/headless/harness.h"

namespace sarvoli {
namespace {

TEST(BackgroundHandlerTest, TheHourPicksTheSet) {
    using TimeOfDay = BackgroundHandler::TimeOfDay;
    struct Case {
        int hour;
        TimeOfDay expected;
    };
    // The hours on both sides of each change are covered: 6 and 7, 15 and 16, 18 and 19. Night
    // runs across midnight, so 23 and 0 belong to the same set.
    const Case cases[] = {{0, TimeOfDay::Night},  {6, TimeOfDay::Night}, {7, TimeOfDay::Day},
                          {15, TimeOfDay::Day},   {16, TimeOfDay::Noon}, {18, TimeOfDay::Noon},
                          {19, TimeOfDay::Night}, {23, TimeOfDay::Night}};
    for (const Case& c : cases) {
        EXPECT_EQ(BackgroundHandler::ForHour(c.hour), c.expected) << "hour " << c.hour;
    }
}

engine::Template Named(std::string name) {
    return {std::move(name), false, [](engine::GameObject&) {}};
}

TEST(BackgroundHandlerTest, TheLevelShowsOneBackgroundOfTheSetOfTheLocalTime) {
    struct Case {
        int hour, minute;
        std::string set;
    };
    const Case cases[] = {
        {18, 59, "Noon"}, {19, 0, "Night"}, {7, 0, "Day"}, {6, 59, "Night"}, {16, 0, "Noon"}};
    for (const Case& c : cases) {
        engine::HarnessConfig config;
        config.start = *engine::DateTime::FromComponents(2026, 3, 14, c.hour, c.minute, 0);
        engine::Harness harness(config);
        engine::GameObject* object = harness.world().CreateObject("Background");
        auto* handler = object->AddComponent<BackgroundHandler>();
        handler->backgroundDay = {Named("Day"), Named("Day")};
        handler->backgroundNoon = {Named("Noon"), Named("Noon"), Named("Noon")};
        handler->backgroundNight = {Named("Night")};
        // With the parent at (3, 2), a child left at local zero would appear there, so the check
        // for the world origin can really fail.
        object->transform().SetPosition({3, 2});
        harness.Frames(1);
        ASSERT_EQ(object->ChildCount(), 1u) << c.hour << ":" << c.minute;
        const engine::GameObject* picture = object->Child(0);
        EXPECT_EQ(picture->Name(), c.set) << c.hour << ":" << c.minute;
        EXPECT_EQ(picture->transform().Position(), (engine::Vec2{0, 0})) << "at the world origin";
        EXPECT_EQ(picture->transform().LocalScale(), (engine::Vec2{1, 1}));
        harness.Frames(3);
        EXPECT_EQ(object->ChildCount(), 1u) << "chosen once";
    }
}

TEST(BackgroundHandlerTest, EveryTemplateOfASetCanBeDrawn) {
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::HarnessConfig config;
        config.seed = seed;
        engine::Harness harness(config);
        auto* handler = harness.world().CreateObject("Background")->AddComponent<BackgroundHandler>();
        // Only the day set is filled and the start time stays at its default, so the default hour
        // must lie from 7 to 15. With three equally likely templates, 40 draws miss one about 3
        // times in ten million.
        handler->backgroundDay = {Named("A"), Named("B"), Named("C")};
        harness.Frames(1);
        drawn.insert(handler->index);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace sarvoli
