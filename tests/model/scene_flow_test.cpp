/*
 * Checks which screen follows which event, against a table of the permitted steps. Next only
 * answers what step an event would lead to, or nothing; the current screen changes when the caller
 * reports it through Arrive. A caller therefore asks, changes the screen, and then arrives, in
 * that order. One test tries every listed pair of screen and event, another walks a whole session,
 * and the last shows that asking alone moves nothing.
 */
#include "game/model/scene_flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sarvoli {
namespace {

// The pair test covers only what these two lists name, so a new screen or event must be added here
// as well as to the table.
constexpr Screen kScreens[] = {Screen::StartUp, Screen::Title,        Screen::Menu,      Screen::Level,
                               Screen::Result,  Screen::BowlCleaning, Screen::BonusStage};
constexpr FlowEvent kEvents[] = {
    FlowEvent::SaveLoaded,  FlowEvent::StartGame,        FlowEvent::BackToTitle,
    FlowEvent::ChooseLevel, FlowEvent::LevelOver,        FlowEvent::Restart,
    FlowEvent::BackToMenu,  FlowEvent::PlayBowlCleaning, FlowEvent::PlayBonusStage};

// The flag in the step is false in one row only, where the result appears over the level that
// stays beneath it.
struct Case {
    Screen from;
    FlowEvent event;
    FlowStep step;
};

// Every step of the flow; any other pair of screen and event leads nowhere.
const Case kSteps[] = {
    {Screen::StartUp, FlowEvent::SaveLoaded, {Screen::Title, true}},
    {Screen::Title, FlowEvent::StartGame, {Screen::Menu, true}},
    {Screen::Menu, FlowEvent::BackToTitle, {Screen::Title, true}},
    {Screen::Menu, FlowEvent::ChooseLevel, {Screen::Level, true}},
    {Screen::Menu, FlowEvent::PlayBowlCleaning, {Screen::BowlCleaning, true}},
    {Screen::Menu, FlowEvent::PlayBonusStage, {Screen::BonusStage, true}},
    {Screen::Level, FlowEvent::LevelOver, {Screen::Result, false}},  // the result shows over the level
    {Screen::Level, FlowEvent::Restart, {Screen::Level, true}},      // from the pause screen
    {Screen::Level, FlowEvent::BackToMenu, {Screen::Menu, true}},    // from the pause screen
    {Screen::Result, FlowEvent::Restart, {Screen::Level, true}},     // the level's own scene afresh
    {Screen::Result, FlowEvent::BackToMenu, {Screen::Menu, true}},
    {Screen::BowlCleaning, FlowEvent::BackToMenu, {Screen::Menu, true}},
    {Screen::BonusStage, FlowEvent::BackToMenu, {Screen::Menu, true}},
};

// At most one row may match a pair, because the first match is returned and a later duplicate
// would go unnoticed.
std::optional<FlowStep> Expected(Screen from, FlowEvent event) {
    for (const Case& c : kSteps) {
        if (c.from == from && c.event == event) {
            return c.step;
        }
    }
    return std::nullopt;
}

TEST(FlowStepsTest, EveryScreenAndEventLeadsWhereTheTableSaysAndNowhereElse) {
    for (const Screen from : kScreens) {
        for (const FlowEvent event : kEvents) {
            // Each pair gets a fresh flow, and Arrive puts it on the screen directly without
            // walking there. Seven screens and nine events make 63 pairs, of which 13 have a step
            // and 50 must give nothing.
            SceneFlow flow;
            flow.Arrive(from);
            EXPECT_EQ(flow.Next(event), Expected(from, event))
                << "from screen " << static_cast<int>(from) << " on event " << static_cast<int>(event);
        }
    }
}

TEST(FlowStepsTest, APlayerWalksFromStartUpThroughALevelAndBothMiniGamesBackToTheMenu) {
    // Each event is asked from the screen the entry before it reached, so the order of entries
    // matters. The two steps from the pause screen are not part of this walk.
    const std::vector<std::pair<FlowEvent, Screen>> walk = {
        {FlowEvent::SaveLoaded, Screen::Title},  {FlowEvent::StartGame, Screen::Menu},
        {FlowEvent::ChooseLevel, Screen::Level}, {FlowEvent::LevelOver, Screen::Result},
        {FlowEvent::Restart, Screen::Level},     {FlowEvent::LevelOver, Screen::Result},
        {FlowEvent::BackToMenu, Screen::Menu},   {FlowEvent::PlayBowlCleaning, Screen::BowlCleaning},
        {FlowEvent::BackToMenu, Screen::Menu},   {FlowEvent::PlayBonusStage, Screen::BonusStage},
        {FlowEvent::BackToMenu, Screen::Menu},   {FlowEvent::BackToTitle, Screen::Title},
    };
    SceneFlow flow;
    EXPECT_EQ(flow.Current(), Screen::StartUp);
    for (const auto& [event, screen] : walk) {
        const std::optional<FlowStep> step = flow.Next(event);
        // The test must stop here if there is no step, since the next lines read through the
        // optional.
        ASSERT_TRUE(step.has_value()) << "event " << static_cast<int>(event);
        EXPECT_EQ(step->to, screen);
        // Without this call the flow would stay on its old screen and the next event would be
        // asked from there.
        flow.Arrive(step->to);
    }
}

TEST(FlowStepsTest, AskingForAStepChangesNothingUntilTheScreenIsReached) {
    SceneFlow flow;
    flow.Arrive(Screen::Result);
    ASSERT_TRUE(flow.Next(FlowEvent::BackToMenu).has_value());
    EXPECT_EQ(flow.Current(), Screen::Result);
    // The second question is answered from the result screen too, as if the first had not been
    // asked.
    EXPECT_EQ(flow.Next(FlowEvent::Restart), (FlowStep{Screen::Level, true}));
}

}  // namespace
}  // namespace sarvoli
