/*
 * Mirrors a games service's state onto prepared screens once per frame and turns the back key into
 * the service's own close or cancel calls. The service holds what is showing; LateUpdate reads it,
 * switches the three screens on or off and fills the visible ones. Closing a screen therefore only
 * tells the service, and the objects follow at the next LateUpdate. The wiring has to supply the
 * service and the screens' objects, which are used as given.
 */
#include "app/games_service_screen.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "game/shop/shop_dialogs.h"

namespace sarvoli::app {

void GamesServiceScreen::Awake() {
    // The callback captures this component, so OnDestroy has to remove it before the component
    // goes.
    keySubscription_ = InputOf(world()).onKeyDown.Subscribe([this](engine::Key key) { OnKey(key); });
}

void GamesServiceScreen::OnDestroy() {
    InputOf(world()).onKeyDown.Unsubscribe(keySubscription_);
}

void GamesServiceScreen::OnKey(engine::Key key) {
    // The press is taken only when a screen was closed, so with none showing the back key stays
    // the game's.
    if (key == engine::Key::Back && CloseFrontScreen()) {
        InputOf(world()).TakeKeyDown(key);
    }
}

bool GamesServiceScreen::CloseFrontScreen() {
    platform::DesktopGamesService& service = *wiring_.service;
    // One press closes one screen, even if several show.
    if (service.AchievementsShowing()) {
        service.CloseAchievements();
    } else if (service.ChooserShowing()) {
        service.CloseChooser();
    } else if (service.SignInShowing()) {
        service.AnswerSignIn(false);
    } else {
        return false;
    }
    return true;
}

void GamesServiceScreen::LateUpdate() {
    platform::DesktopGamesService& service = *wiring_.service;
    wiring_.signIn->SetActive(service.SignInShowing());
    if (service.SignInShowing()) {
        wiring_.accountName->SetText(service.AccountName());
    }
    wiring_.chooser->SetActive(service.ChooserShowing().has_value());
    if (service.ChooserShowing()) {
        ShowChooser();
    }
    wiring_.achievements->SetActive(service.AchievementsShowing());
    if (service.AchievementsShowing()) {
        ShowAchievements();
    }
}

void GamesServiceScreen::ShowChooser() {
    // Call only while the chooser shows, since the optional is dereferenced here.
    const platform::DesktopGamesService::Chooser& chooser = *wiring_.service->ChooserShowing();
    wiring_.chooserTitle->SetText(chooser.request.title);
    wiring_.chooserEmpty->SetText(chooser.games.empty() ? Localized(SessionOf(world()), wiring_.noSavedGames)
                                                        : std::string{});
    // The rows are fixed and reused: games past the fifth are not listed, and spare rows are
    // switched off. With two games, rows 2 to 4 are hidden.
    for (std::size_t k = 0; k < kChooserRows; ++k) {
        const ChooserRow& row = wiring_.chooserRows[k];
        const bool listed = k < chooser.games.size();
        row.row->SetActive(listed);
        if (!listed) {
            continue;
        }
        const platform::SavedGameMetadata& game = chooser.games[k];
        // Whole minutes, rounded down: 150 seconds shows as 2 min, 59 seconds as 0 min.
        const auto minutes = static_cast<long long>(std::floor(game.playedSeconds / 60));
        row.text->SetText(fmt::format("{} · {} min\n{}", game.name, minutes, game.description));
        row.deleteButton->SetActive(chooser.request.allowDelete);
    }
}

void GamesServiceScreen::ShowAchievements() {
    const Session& session = SessionOf(world());
    const std::vector<platform::AchievementState> states = wiring_.service->Achievements();
    const ProgressManager* store = session.Progress();
    // Without a progress store the rows still fill, from default counters.
    const AchievementCounters counters = store ? LifetimeCounters(*store) : AchievementCounters{};
    for (std::size_t k = 0; k < wiring_.achievementRows.size(); ++k) {
        const AchievementRow& row = wiring_.achievementRows[k];
        if (k < wiring_.achievementNames.size()) {
            row.name->SetText(Localized(session, wiring_.achievementNames[k]));
        }
        // States, names and goals are matched to rows by index. An unlocked achievement shows the
        // trophy whatever the counters say; the others show progress if they have a goal.
        if (k < states.size() && states[k].unlocked) {
            row.state->SetText("🏆 " + Localized(session, wiring_.unlocked));
        } else if (k < wiring_.achievementGoals.size()) {
            row.state->SetText(ProgressText(wiring_.achievementGoals[k], counters));
        }
    }
}

std::string GamesServiceScreen::ProgressText(const AchievementGoal& goal,
                                             const AchievementCounters& counters) const {
    // Served is the fallback: a counter that is neither revenue nor stars uses its text.
    const LocalizedText* format = &wiring_.servedProgress;
    if (goal.counter == AchievementCounter::Revenue) {
        format = &wiring_.revenueProgress;
    } else if (goal.counter == AchievementCounter::Stars) {
        format = &wiring_.starsProgress;
    }
    const AchievementProgress progress = ProgressTowards(goal, counters);
    // Filled in by hand: a translator's stray brace must not stop the screen from showing.
    const std::string text =
        ReplaceAll(Localized(SessionOf(world()), *format), "{0}", std::to_string(progress.value));
    // With the format "{0} / {1}", a value of 12 and a target of 50 become "12 / 50".
    return ReplaceAll(text, "{1}", std::to_string(progress.target));
}

}  // namespace sarvoli::app
