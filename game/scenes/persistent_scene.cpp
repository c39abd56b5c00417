/*
 * Builds the scene that holds the services, the camera and the overlays shared by the content
 * screens. Most services sit on one object and receive each other through constructors or
 * callbacks, so the order of creation follows their dependencies: the loading screen before the
 * level manager, that and the remote variables before the progress manager, and the ads manager
 * before the audio player. SceneOptions can replace parts such as the ad networks, the analytics
 * and the configuration address. Two canvases made here, for notices and loading, use fixed orders
 * to stay above the content.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "game/ads/ads_manager.h"
#include "game/ads/remote_var_loader.h"
#include "game/core/language.h"
#include "game/core/level_manager.h"
#include "game/core/load_at_start.h"
#include "game/core/load_screen_disabler.h"
#include "game/core/progress_manager.h"
#include "game/presentation/localized_label.h"
#include "game/presentation/privacy_dialog.h"
#include "game/scenes/audio_player.h"
#include "game/scenes/back_key.h"
#include "game/scenes/games_service_parts.h"
#include "game/scenes/level_hand_over.h"
#include "game/scenes/notice_panels.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/shop_panels.h"
#include "game/services/analytics_script.h"
#include "game/session/session.h"
#include "platform/ads/test_ad_network.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;

// Above every content screen: notices over the screens, the loading screen over everything.
constexpr int kNoticeCanvasOrder = 50;
constexpr int kLoadingCanvasOrder = 100;

// The canvas comes back inactive, and the LevelManager is given it to work with.
GameObject* BuildLoadingScreen(engine::Scene& scene, const ScreenTexts& texts) {
    GameObject* canvas = ui::MakeCanvas(scene, "LoadingScreen", kLoadingCanvasOrder);
    GameObject* cover = ui::Filling(*canvas, "Cover");
    cover->AddComponent<engine::Image>(nullptr, palette::kCream);
    GameObject* bowl = ui::Anchored(*canvas, "Bowl", {0.5f, 0.5f}, {0, 60}, {140, 140});
    ui::AddPicture(*bowl, engine::MakeEmojiSprite("🍜"));
    GameObject* label = ui::Anchored(*canvas, "Label", {0.5f, 0.5f}, {0, -50}, {600, 60});
    ui::AddLabel(*label, Localized(SessionOf(label->world()), texts.Get("loading")), 36, palette::kInk);
    label->AddComponent<LocalizedLabel>(texts.Get("loading"));
    canvas->AddComponent<LoadScreenDisabler>();
    canvas->SetActive(false);
    return canvas;
}

// A factory in the options takes precedence. Without one, both networks are TestAdNetwork objects
// that differ only in the name they are given.
AdsManager::Wiring MakeAdNetworks(engine::Scene& scene, const SceneOptions& options) {
    if (options.makeAdNetworks) {
        return options.makeAdNetworks(scene);
    }
    return {std::make_shared<platform::TestAdNetwork>("Yodo1"),
            std::make_shared<platform::TestAdNetwork>("Appodeal")};
}

AdsManager* AddAdsManager(GameObject& services, ProgressManager& progress, const SceneOptions& options) {
    auto* ads = services.AddComponent<AdsManager>(MakeAdNetworks(*services.scene(), options));
    // The progress manager keeps this callback and calls it with the order of providers. The weak
    // reference turns the call into a no-op once the ads manager is gone, where a raw pointer
    // would dangle.
    progress.SetAdsInitializer(
        [ads = engine::WeakRef<AdsManager>(ads)](const std::vector<AdsProvider>& order) {
            if (ads) {
                ads->InitializeAds(order);
            }
        });
    return ads;
}

void BuildNoticeManager(engine::Scene& scene, const ScreenTexts& texts) {
    GameObject* canvas = ui::MakeCanvas(scene, "NoticeManager", kNoticeCanvasOrder);
    // The panels come first because the manager takes the finished wiring in its constructor. The
    // wiring is local to this function, so the listeners below capture the manager, which sits on
    // the same canvas as the panels.
    const NoticeManager::Wiring wiring = BuildNoticePanels(*canvas, texts);
    auto* notices = canvas->AddComponent<NoticeManager>(wiring);
    wiring.msgBox->onClick.AddPersistentListener([notices] { notices->HideMessage(); });
    // On the message, the back key does the same as its button. On the question it runs
    // ClosePanel, so none of the three answer buttons is pressed.
    CloseOnBackKey(*wiring.notice, [notices] { notices->HideMessage(); });
    CloseOnBackKey(*wiring.dialogBox, [notices] { notices->ClosePanel(); });
}

}  // namespace

// `assets` has to outlive this call, because the hand-over function below keeps a reference to it;
// `options` is copied into that function instead.
void BuildPersistentScene(engine::Scene& scene, const GameAssets& assets, const SceneOptions& options) {
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* view = camera->AddComponent<engine::Camera>();
    view->backgroundColor = palette::kCream;
    // 100 pixels per metre at the 1280 × 720 reference: the level's world is 12.8 × 7.2 m.
    view->orthographicSize = 3.6f;

    GameObject* loadingScreen = BuildLoadingScreen(scene, assets.screens);

    GameObject* services = scene.CreateObject("Services");
    services->AddComponent<Language>(assets.texts);
    auto* levels = services->AddComponent<LevelManager>(loadingScreen);
    AddBackButtonHandler(*services, *levels, assets.screens, options);
    // An address given in the options wins over the one in the assets.
    auto* remoteVarLoader = services->AddComponent<RemoteVarLoader>(
        options.configUrl.value_or(assets.remote.configUrl), options.http);
    auto* progress = services->AddComponent<ProgressManager>(
        assets.catalogue, ProgressManager::Wiring{levels, remoteVarLoader});
    // Both steps are optional, and their order matters: the first level is assigned after
    // afterLoad has run, so it replaces any levelDiff that afterLoad may have set.
    std::function<void(ProgressManager&)> handOver = [&assets, options](ProgressManager& store) {
        if (options.afterLoad) {
            options.afterLoad(store);
        }
        if (options.firstLevel) {
            store.levelDiff = LevelHandOver(assets, *options.firstLevel);
        }
    };
    // The session is looked up now and kept by reference, while the dialog itself is looked for
    // only when the progress manager calls back.
    progress->SetPrivacyDialogActivator(
        [&session = SessionOf(scene.world())] { PrivacyDialog::Show(session); });
    AddCloudSave(*services, *progress, assets, options);
    AdsManager* ads = AddAdsManager(*services, *progress, options);
    // Without a factory the script is given a null pointer.
    services->AddComponent<AnalyticsScript>(options.makeAnalytics ? options.makeAnalytics(scene.world())
                                                                  : nullptr);
    // Added once the progress manager has its privacy and ads callbacks, so a load started from
    // here finds both in place. The hand-over function is moved, so `handOver` must not be used
    // after this line.
    services->AddComponent<LoadAtStart>(*progress, *levels, options.firstScene, std::move(handOver));

    BuildShopPanels(scene, assets);
    BuildNoticeManager(scene, assets.screens);
    BuildAudioPlayer(scene, *ads);
}

}  // namespace sarvoli
