/*
 * Next is a pure lookup: it scans the table for the row that matches both the current screen and
 * the event, and returns that row's step. It moves nothing. The caller acts on the step and then
 * reports the new screen through Arrive; until then, further events are still judged from the old
 * one.
 */
#include "game/model/scene_flow.h"

namespace sarvoli {
namespace {

// Screen and event together form the key, since BackToMenu leaves four different screens. Each
// pair has one row; of two, the first would win.
struct Transition {
    Screen from;
    FlowEvent event;
    FlowStep step;
};

// The whole flow, read top to bottom as a player meets it.
constexpr Transition kTransitions[] = {
    {Screen::StartUp, FlowEvent::SaveLoaded, {Screen::Title, true}},
    {Screen::Title, FlowEvent::StartGame, {Screen::Menu, true}},
    {Screen::Menu, FlowEvent::BackToTitle, {Screen::Title, true}},
    {Screen::Menu, FlowEvent::ChooseLevel, {Screen::Level, true}},
    {Screen::Level, FlowEvent::LevelOver, {Screen::Result, false}},
    {Screen::Level, FlowEvent::Restart, {Screen::Level, true}},    // from the pause screen
    {Screen::Level, FlowEvent::BackToMenu, {Screen::Menu, true}},  // from the pause screen
    {Screen::Result, FlowEvent::Restart, {Screen::Level, true}},
    {Screen::Result, FlowEvent::BackToMenu, {Screen::Menu, true}},
    {Screen::Menu, FlowEvent::PlayBowlCleaning, {Screen::BowlCleaning, true}},
    {Screen::BowlCleaning, FlowEvent::BackToMenu, {Screen::Menu, true}},
    {Screen::Menu, FlowEvent::PlayBonusStage, {Screen::BonusStage, true}},
    {Screen::BonusStage, FlowEvent::BackToMenu, {Screen::Menu, true}},
};

}  // namespace

std::optional<FlowStep> SceneFlow::Next(FlowEvent event) const {
    for (const Transition& transition : kTransitions) {
        if (transition.from == current_ && transition.event == event) {
            return transition.step;
        }
    }
    // An ordinary outcome, so callers must test the result before using it.
    return std::nullopt;
}

}  // namespace sarvoli
