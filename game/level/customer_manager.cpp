#include "game/level/customer_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void CustomerManager::Awake() {
    SessionOf(world()).customers.Attach(this);
    TakeLevelValues();
}

void CustomerManager::OnDestroy() {
    SessionOf(world()).customers.Detach(this);
}

// A level chosen in the menu brings its own customers; without one the scene's values stay.
void CustomerManager::TakeLevelValues() {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (!store || store->levelDiff.customerType.empty()) {
        return;
    }
    const LevelDifficulty& level = store->levelDiff;
    levelName = level.levelName;
    customerType = level.customerType;
    emitTimer = level.emitTimer;
    delayTimer = level.delayTimer;
    waitingFactor = level.waitingFactor;
}

// Runs on the first enabled frame, that is when serving begins.
void CustomerManager::Start() {
    FindPlaces();
    FillPools();
    StartCoroutine(DelayedCustomer(0, static_cast<float>(kFirstCustomerSeconds)));
    StartCoroutine(DelayedCustomer(1, Draw(emitTimer)));
}

// The places follow the interface layout, so they stay in front of the counter on any screen width. A
// place whose element is not laid out keeps the position it was given.
void CustomerManager::FindPlaces() {
    if (emitTransform.size() < uiSpaceEmitTransforms.size()) {
        emitTransform.resize(uiSpaceEmitTransforms.size());
    }
    auto* ui = world().FindModule<engine::UiSystem>();
    auto* renderer = world().FindModule<engine::Renderer>();
    const engine::Camera* camera = renderer ? renderer->MainCamera() : nullptr;
    if (!ui || !camera) {
        return;
    }
    const engine::Vec2 screen = InputOf(world()).ScreenSize();
    for (std::size_t i = 0; i < uiSpaceEmitTransforms.size(); ++i) {
        const engine::GameObject* element = uiSpaceEmitTransforms[i];
        const std::optional<engine::ScreenRect> rect = element ? ui->ScreenRectOf(*element) : std::nullopt;
        if (rect) {
            emitTransform[i] = camera->ScreenToWorld({rect->x + rect->w / 2, rect->y + rect->h / 2}, screen);
        }
    }
}

// The copies go into this scene so they go away with the level; they start hidden.
void CustomerManager::FillPools() {
    customerPool.assign(customerType.size(), {});
    for (std::size_t kind = 0; kind < customerType.size(); ++kind) {
        engine::Template hidden = customerType[kind];
        hidden.hidden = true;
        for (int n = 0; n < poolNumber; ++n) {
            // A scene that is being unloaded makes no copies.
            if (engine::GameObject* copy = gameObject().scene()->Instantiate(hidden)) {
                customerPool[kind].push_back(copy);
            }
        }
    }
}

engine::Routine CustomerManager::DelayedCustomer(int pos, float wait) {
    if (_gameOver) {
        co_return;
    }
    co_await engine::WaitForSeconds(wait);
    if (!_gameOver) {
        CreateCustomer(pos);
    }
}

// A kind whose copies are all in use sends nobody: the place stays empty.
void CustomerManager::CreateCustomer(int pos) {
    if (customerPool.empty() || pos < 0 || static_cast<std::size_t>(pos) >= emitTransform.size()) {
        return;
    }
    const int kind = world().random().Range(0, static_cast<int>(customerPool.size()));
    for (engine::GameObject* copy : customerPool[kind]) {
        if (!copy->ActiveSelf()) {
            copy->transform().SetPosition(emitTransform[pos]);
            copy->SetActive(true);
            return;
        }
    }
}

void CustomerManager::NextCustomer(int pos) {
    // Nothing is scheduled once the level is over or while the manager is being torn down.
    if (_gameOver || !gameObject().ActiveInHierarchy()) {
        return;
    }
    StartCoroutine(DelayedCustomer(pos, Draw(delayTimer)));
}

void CustomerManager::ClearAllCustomer() {
    StopAllCoroutines();
    for (const auto& copies : customerPool) {
        for (engine::GameObject* copy : copies) {
            copy->SetActive(false);
        }
    }
}

// Uniform between the first and the last entry.
float CustomerManager::Draw(const std::vector<float>& delays) {
    if (delays.empty()) {
        return 0;
    }
    return world().random().Range(delays.front(), delays.back());
}

}  // namespace sarvoli
