/*
 * Gives the progress store its cloud save, sets up the first-start sign-in flow and builds the
 * menu's row of games-service buttons. AddCloudSave picks the service, wraps it in a CloudSave
 * component and leaves a pointer to it in the store. The menu buttons hold no logic: their
 * listeners call one handler on the bar that contains them.
 */
#include "game/scenes/games_service_parts.h"

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "game/cloud/achievement_manager.h"
#include "game/cloud/check_cloud_save.h"
#include "game/cloud/cloud_save.h"
#include "game/cloud/gpg_button_handler.h"
#include "game/cloud/sign_in_failed_message.h"
#include "game/core/progress_manager.h"
#include "game/scenes/palette.h"
#include "platform/playgames/test_games_service.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::Color;
using engine::GameObject;

// Four places at a step of 62 leave gaps of 10, and the last ends at 186 + 52 = 238 of the bar's
// 240.
constexpr engine::Vec2 kIconSize{52, 52};

engine::Button* IconButton(GameObject& bar, std::string name, float left, const char* icon, Color colour) {
    GameObject* object = ui::Element(bar, std::move(name), {left, 4}, kIconSize);
    return ui::AddButton(*object, icon, colour, Color::White, 28);
}

}  // namespace

void AddCloudSave(GameObject& services, ProgressManager& store, const GameAssets& assets,
                  const SceneOptions& options) {
    std::shared_ptr<platform::IGamesService> service;
    if (options.makeGamesService) {
        service = options.makeGamesService(*services.scene());
    } else {
        // With no maker in the options, CloudSave still gets a real object, marked unavailable
        // before it is handed over, instead of a null pointer.
        auto absent = std::make_shared<platform::TestGamesService>();
        absent->available = false;
        service = std::move(absent);
    }
    CloudSave::Texts texts{assets.screens.Get("cloud.damaged"), assets.screens.Get("cloud.comparison")};
    store.cloudSave = services.AddComponent<CloudSave>(std::move(service), std::move(texts));
}

void AddFirstStartCheck(engine::Scene& scene, std::function<bool()> heldBy) {
    GameObject* check = scene.CreateObject("CheckCloudSave");
    // The help is a child of the check and starts hidden; the flow keeps a pointer to it.
    GameObject* help = scene.CreateObject("SignInHelp", check);
    help->AddComponent<SignInFailedMessage>();
    help->SetActive(false);
    auto* flow = check->AddComponent<CheckCloudSave>();
    flow->signInHelp = help;
    flow->heldBy = std::move(heldBy);
}

void BuildGamesServiceMenu(engine::Scene& scene, GameObject& canvas) {
    scene.CreateObject("AchievementManager")->AddComponent<AchievementManager>();

    // On the awning in the top right corner, above the wallet's row of buttons.
    GameObject* bar = ui::Anchored(canvas, "GamesServiceBar", {1, 1}, {-20, -6}, {240, 60});
    auto* handler = bar->AddComponent<GPGButtonHandler>();
    // Sign-in and sign-out share place 0, so one of them must be hidden at a time. Sign-out starts
    // hidden, and the handler receives both objects.
    engine::Button* signIn = IconButton(*bar, "GoogleSignInButton", 0, "🎮", palette::kGreen);
    signIn->onClick.AddPersistentListener([handler] { handler->GoogleSignIn(); });
    engine::Button* signOut = IconButton(*bar, "GoogleSignOutButton", 0, "🚪", palette::kMuted);
    signOut->onClick.AddPersistentListener([handler] { handler->GoogleSignOut(); });
    handler->signInButton = &signIn->gameObject();
    handler->signOutButton = &signOut->gameObject();
    signOut->gameObject().SetActive(false);
    IconButton(*bar, "LoadCloudButton", 62, "☁️", palette::kSky)
        ->onClick.AddPersistentListener([handler] { handler->LoadCloudData(); });
    IconButton(*bar, "AchievementsButton", 124, "🏆", palette::kAccent)
        ->onClick.AddPersistentListener([handler] { handler->ShowAchievement(); });
    IconButton(*bar, "SelectSavedGameButton", 186, "📂", palette::kWood)
        ->onClick.AddPersistentListener([handler] { handler->SelectSavedGame(); });
}

}  // namespace sarvoli
