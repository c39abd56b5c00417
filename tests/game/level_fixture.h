/*
 * Builds a small playable level for tests and drives it through its phases. Build makes the
 * customer manager, the canvas and the controller, wires the screen parts and runs one frame; the
 * other helpers use the pointers it stores, so it must come first. RunToServing then waits out the
 * count-down, Collect makes a sale and RunToEnd lets the clock run out, while reports gathers what
 * the controller passes to its analytics callback. Store values that the level should start with
 * belong before Build.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/level/customer_manager.h"
#include "game/level/game_states.h"
#include "game/level/start_count.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli::testkit {

// One level controller with the smallest set of screen parts it drives (texts, stars, buttons, fills),
// beside a progress store and an empty, disabled customer manager. The level tutorial counts as done
// unless a test says otherwise before `Build`.
class LevelFixture : public ProgressFixture {
  protected:
    // Holds the arguments of one analytics call. All five are ints, so a swapped order would still
    // compile; keep it in step with the callback set in Build.
    struct Report {
        int level, money, stars, served, lost;
    };

    // Set here and not in Build, so a test can still change either flag before the level is made.
    LevelFixture() {
        store().gameTutsDone = true;
        store().comboExplain = true;
    }

    // Returns the controller after its first frame. A second call would make another level and
    // move the stored pointers to it. The thresholds in turnover run from lowest to highest, with
    // the last one marking a full star bar.
    GameStates& Build(double minutes = 2, std::array<float, 3> turnover = {150, 200, 250}) {
        namespace ui = engine::ui_builder;
        engine::GameObject* managerObject = world().CreateObject("CustomerManager");
        customers = managerObject->AddComponent<CustomerManager>();
        // Disabled before the first frame, so the manager does not act on the level by itself.
        customers->SetEnabled(false);
        customers->levelName = "Level01";

        // Has to exist before the part helpers below are called, because they dereference it to
        // attach what they make.
        canvas = ui::MakeCanvas(*world().ActiveScene(), "Canvas");
        engine::GameObject* object = world().CreateObject("GameStates");
        states = object->AddComponent<GameStates>();
        states->minutes = minutes;
        states->turnover = turnover;
        states->moneyCounter = Label("Money");
        states->moneyResultUI = Label("Result");
        states->gameTimer = Label("Timer");
        states->readySign = Hidden("ReadySign");
        states->tokenNotice = Hidden("TokenNotice");
        states->resultCanvas = Hidden("ResultCanvas");
        states->pauseCanvas = Hidden("PauseCanvas");
        states->tutPanel = Hidden("TutorialPanel");
        for (std::size_t k = 0; k < 3; ++k) {
            states->starObjects[k] = Hidden("Star" + std::to_string(k));
        }
        states->resultNav[0] = ButtonNamed("Menu");
        states->resultNav[1] = ButtonNamed("Restart");
        states->resultNav[0]->SetInteractable(false);
        states->resultNav[1]->SetInteractable(false);
        states->skipButton = ButtonNamed("Skip");
        states->comboFill = Fill("ComboFill");
        states->comboBar = Fill("ComboBar");
        // Adds one entry per call, so the size of reports tells how often the level reported.
        states->addAnalytics = [this](int level, int money, int stars, int served, int lost) {
            reports.push_back({level, money, stars, served, lost});
        };
        // Runs only after all the parts are wired, so the controller starts up with them in place.
        harness().Frames(1);
        return *states;
    }

    // Runs frames until serving begins (the count-down is over).
    void RunToServing() {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not
        // the calling test. The limit of 30 ends the wait if serving never begins.
        ASSERT_TRUE(harness().RunUntil([this] { return states->gameState == GameState::GAMEPLAY; }, 30));
    }

    // Ends the level at once by letting its last second run out.
    void RunToEnd() {
        RunToServing();
        // Shortened only once serving has begun, when the level's own clock is the one running.
        states->timer = 0.5;
        ASSERT_TRUE(harness().RunUntil([this] { return states->gameState == GameState::END; }, 5));
    }

    void Collect(int price) {
        // The combo is counted first, so AddMoney works with the combo as it stands after this
        // sale.
        states->ComboAdd(false);
        states->AddMoney(price);
    }

    // Dereferences the weak reference without a check, so the object must still exist.
    bool Shown(const engine::WeakRef<engine::GameObject>& object) const { return object->ActiveSelf(); }
    const std::string& TimerText() const { return states->gameTimer->GetText(); }
    const std::string& ResultText() const { return states->moneyResultUI->GetText(); }
    std::array<bool, 3> StarsShown() const {
        return {Shown(states->starObjects[0]), Shown(states->starObjects[1]), Shown(states->starObjects[2])};
    }

    engine::GameObject* canvas = nullptr;
    GameStates* states = nullptr;
    CustomerManager* customers = nullptr;
    std::vector<Report> reports;

  private:
    engine::Text* Label(std::string name) {
        engine::GameObject* object = engine::ui_builder::Element(*canvas, std::move(name), {0, 0}, {200, 40});
        return engine::ui_builder::AddLabel(*object, "", 20, engine::Color::Black);
    }
    engine::GameObject* Hidden(std::string name) {
        engine::GameObject* object = engine::ui_builder::Element(*canvas, std::move(name), {0, 0}, {10, 10});
        object->SetActive(false);
        return object;
    }
    engine::Button* ButtonNamed(std::string name) {
        engine::GameObject* object = engine::ui_builder::Element(*canvas, std::move(name), {0, 0}, {50, 50});
        return engine::ui_builder::AddButton(*object, "", engine::Color::White);
    }
    engine::Image* Fill(std::string name) {
        engine::GameObject* object = engine::ui_builder::Element(*canvas, std::move(name), {0, 0}, {50, 10});
        auto* image = object->AddComponent<engine::Image>();
        image->fillMethod = engine::FillMethod::Horizontal;
        // Starts empty, so an amount above zero read later was put there by the level.
        image->SetFillAmount(0);
        return image;
    }
};

}  // namespace sarvoli::testkit
