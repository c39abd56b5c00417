#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/key.h"
#include "game/core/localized_text.h"
#include "game/model/achievements.h"
#include "platform/playgames/desktop_games_service.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli::app {

// The desktop games service's own screens, drawn by the game over everything while the service shows
// them: the sign-in ("SignInScreen": the account to sign in with, "SignInButton", "CancelButton"), the
// saved-game chooser ("SavedGameChooser": up to five "SavedGame<k>" rows with their "DeleteButton",
// "CloseButton") and the achievements ("AchievementsScreen": every achievement with its state, the player's
// progress towards what it needs until it is unlocked). While one
// shows, the back key is the service's, as on a phone: it closes that screen (a sign-in is cancelled) and
// reaches nothing behind it.
class GamesServiceScreen : public engine::Component {
  public:
    static constexpr std::size_t kChooserRows = 5;

    struct ChooserRow {
        engine::GameObject* row = nullptr;
        engine::Text* text = nullptr;
        engine::GameObject* deleteButton = nullptr;
    };
    struct AchievementRow {
        engine::Text* name = nullptr;
        engine::Text* state = nullptr;
    };
    struct Wiring {
        std::shared_ptr<platform::DesktopGamesService> service;
        engine::GameObject* signIn = nullptr;
        engine::Text* accountName = nullptr;
        engine::GameObject* chooser = nullptr;
        engine::Text* chooserTitle = nullptr;
        engine::Text* chooserEmpty = nullptr;
        std::array<ChooserRow, kChooserRows> chooserRows{};
        engine::GameObject* achievements = nullptr;
        std::vector<AchievementRow> achievementRows;  // in the service's order
        std::vector<LocalizedText> achievementNames;
        std::vector<AchievementGoal> achievementGoals;  // at the real thresholds, in the rows' order
        LocalizedText unlocked;
        // "{0} / {1}" of each counter: the player's value out of the threshold.
        LocalizedText revenueProgress;
        LocalizedText servedProgress;
        LocalizedText starsProgress;
        LocalizedText noSavedGames;
    };

    explicit GamesServiceScreen(Wiring wiring) : wiring_(std::move(wiring)) {}

  protected:
    void Awake() override;
    void OnDestroy() override;
    // After the frame's service step, so a screen opened this frame shows this frame.
    void LateUpdate() override;

  private:
    // Before any component's Update, so the game's back-key handler never sees a press a screen took.
    void OnKey(engine::Key key);
    // Closes the screen in front, the one drawn last; false when none shows.
    bool CloseFrontScreen();
    void ShowChooser();
    void ShowAchievements();
    std::string ProgressText(const AchievementGoal& goal, const AchievementCounters& counters) const;

    Wiring wiring_;
    engine::SubscriptionId keySubscription_ = 0;
};

}  // namespace sarvoli::app
