/*
 * Builds two simulated ad networks together with the single screen for their ads, and returns the
 * networks as the game's ad wiring. The same shared pointers go to the screen and to the caller,
 * so both work with the same network objects. The widgets are made first, their pointers are
 * collected in the wiring, and the finished wiring is moved into the screen component.
 */
#include "app/desktop_ads.h"

#include <memory>

#include "app/test_ad_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace sarvoli::app {

namespace {

namespace ui = engine::ui_builder;

// Over the game's screens and notices, under the loading screen a scene change puts up.
constexpr int kTestAdCanvasOrder = 90;

void BuildTestAdScreen(engine::Scene& scene, TestAdScreen::Wiring wiring) {
    engine::GameObject* canvas = ui::MakeCanvas(scene, "TestAdScreen", kTestAdCanvasOrder);
    engine::GameObject* panel = ui::Filling(*canvas, "Ad");
    // The cover takes every tap, so nothing under the ad is touched while it plays.
    panel->AddComponent<engine::Image>(nullptr, engine::Color{0.08f, 0.08f, 0.12f, 1});
    engine::GameObject* title = ui::Anchored(*panel, "Title", {0.5f, 0.5f}, {0, 60}, {1000, 90});
    wiring.title = ui::AddLabel(*title, "", 56, engine::Color::White);
    wiring.title->SetBold(true);
    engine::GameObject* countdown = ui::Anchored(*panel, "Countdown", {0.5f, 0.5f}, {0, -50}, {300, 80});
    wiring.countdown = ui::AddLabel(*countdown, "", 48, engine::Color{0.9f, 0.8f, 0.4f, 1});
    engine::GameObject* close = ui::Anchored(*panel, "AdCloseButton", {1, 1}, {-60, -60}, {80, 80});
    engine::Button* closeButton = ui::AddButton(*close, "✕", engine::Color{0.3f, 0.3f, 0.35f, 1});
    wiring.panel = panel;
    // The wiring is given away here, so all its pointers must be set before this line. The close
    // handler comes after it because it captures the component that this call returns.
    auto* screen = canvas->AddComponent<TestAdScreen>(std::move(wiring));
    closeButton->onClick.AddPersistentListener([screen] { screen->Close(); });
    // The component sits on the canvas, so hiding the panel leaves the component's own object
    // active.
    panel->SetActive(false);
}

}  // namespace

AdsManager::Wiring MakeDesktopAdNetworks(engine::Scene& persistent, const AdSettings& settings) {
    engine::World& world = persistent.world();
    auto yodo1 = std::make_shared<platform::SimulatedAdNetwork>(world, "Yodo1", settings.yodo1);
    auto appodeal = std::make_shared<platform::SimulatedAdNetwork>(world, "Appodeal", settings.appodeal);
    TestAdScreen::Wiring screen;
    screen.networks = {yodo1, appodeal};
    BuildTestAdScreen(persistent, std::move(screen));
    return {yodo1, appodeal};
}

}  // namespace sarvoli::app
