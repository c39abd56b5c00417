#include "app/games_service_screen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/text.h"
#include "game/session/session.h"

namespace sarvoli::app {

void GamesServiceScreen::Awake() {
    keySubscription_ = InputOf(world()).onKeyDown.Subscribe([this](engine::Key key) { OnKey(key); });
}

void GamesServiceScreen::OnDestroy() {
    InputOf(world()).onKeyDown.Unsubscribe(keySubscription_);
}

void GamesServiceScreen::OnKey(engine::Key key) {
    if (key == engine::Key::Back && CloseFrontScreen()) {
        InputOf(world()).TakeKeyDown(key);
    }
}

bool GamesServiceScreen::CloseFrontScreen() {
    platform::DesktopGamesService& service = *wiring_.service;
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
    const platform::DesktopGamesService::Chooser& chooser = *wiring_.service->ChooserShowing();
    wiring_.chooserTitle->SetText(chooser.request.title);
    wiring_.chooserEmpty->SetText(chooser.games.empty() ? Localized(SessionOf(world()), wiring_.noSavedGames)
                                                        : std::string{});
    for (std::size_t k = 0; k < kChooserRows; ++k) {
        const ChooserRow& row = wiring_.chooserRows[k];
        const bool listed = k < chooser.games.size();
        row.row->SetActive(listed);
        if (!listed) {
            continue;
        }
        const platform::SavedGameMetadata& game = chooser.games[k];
        const auto minutes = static_cast<long long>(std::floor(game.playedSeconds / 60));
        row.text->SetText(fmt::format("{} · {} min\n{}", game.name, minutes, game.description));
        row.deleteButton->SetActive(chooser.request.allowDelete);
    }
}

void GamesServiceScreen::ShowAchievements() {
    const std::vector<platform::AchievementState> states = wiring_.service->Achievements();
    for (std::size_t k = 0; k < wiring_.achievementRows.size(); ++k) {
        const AchievementRow& row = wiring_.achievementRows[k];
        if (k < wiring_.achievementNames.size()) {
            row.name->SetText(Localized(SessionOf(world()), wiring_.achievementNames[k]));
        }
        if (k >= states.size()) {
            row.state->SetText(Localized(SessionOf(world()), wiring_.locked));
        } else if (states[k].unlocked) {
            row.state->SetText("🏆 " + Localized(SessionOf(world()), wiring_.unlocked));
        } else if (states[k].percent > 0) {
            row.state->SetText(fmt::format("{} %", static_cast<int>(states[k].percent)));
        } else {
            row.state->SetText(Localized(SessionOf(world()), wiring_.locked));
        }
    }
}

}  // namespace sarvoli::app
