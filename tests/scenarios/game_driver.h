#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "app/driver_hooks.h"
#include "engine/automation/driver.h"
#include "engine/headless/harness.h"

namespace sarvoli::testkit {

// The automation driver over a headless game, wired as the program's --drive is: frames, the clock and the
// game's state go through the harness, so a scenario reads like a test script.
class GameDriver {
  public:
    explicit GameDriver(engine::Harness& game) : driver_(game.world(), HooksFor(game)) {}

    // Runs one command that must succeed and gives back its answer.
    nlohmann::json Run(std::string_view command) {
        nlohmann::json answer = Ask(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer.dump();
        return answer;
    }
    // Runs one command whose answer may be a refusal.
    nlohmann::json Ask(std::string_view command) { return nlohmann::json::parse(driver_.Execute(command)); }

  private:
    static engine::DriverHooks HooksFor(engine::Harness& game) {
        engine::DriverHooks hooks = app::CommonDriverHooks(game.world());
        hooks.runFrame = [&game] { game.Frames(1); };
        hooks.advanceClock = [&game](engine::TimeSpan span) { game.clock().Advance(span); };
        hooks.setClock = [&game](engine::DateTime time) { game.clock().Set(time); };
        return hooks;
    }

    engine::Driver driver_;
};

}  // namespace sarvoli::testkit
