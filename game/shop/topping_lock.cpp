#include "game/shop/topping_lock.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/accessibility.h"
#include "game/core/progress_manager.h"
#include "game/presentation/purchase_pop.h"
#include "game/session/session.h"
#include "game/shop/button_disabler.h"
#include "game/shop/topping_dependencies.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {

namespace {

// `from` moved toward `to` by at most `step`, never past it.
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float step) {
    const engine::Vec2 gap = to - from;
    const float distance = gap.Length();
    if (distance <= step || distance == 0) {
        return to;
    }
    return from + gap * (step / distance);
}

}  // namespace

void ToppingLock::Start() {
    bobbing_.Seed(static_cast<std::uint64_t>(toppingName) + 1);
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    const Toppings* record = store ? store->GetTopping(toppingName) : nullptr;
    _bought = record && record->owned;
    _buttonDisabler = gameObject().GetComponent<ButtonDisabler>();
    Enable(_bought);

    if (engine::GameObject* buy = buyButton.Get()) {
        buyRect_ = buy->GetComponent<engine::RectTransform>();
        if (buyRect_) {
            _startPos = buyRect_->AnchoredPosition();
        }
        DrawOffset();
        if (!mangkokBuy) {
            if (auto* label = buy->GetComponentInChildren<engine::Text>(true); label && record) {
                label->SetText(fmt::format("{} K", record->UnlockPrice()));
            }
            ShowBuyButton(!_bought);
        }
    }
    TakePendingKeys();

    scheduler_ = UpgradeManager::Instance;
    if (UpgradeManager* scheduler = scheduler_.Get()) {
        scheduler->OnUpgradeProgress.Subscribe(this, &ToppingLock::OnUpgradeProgress);
        scheduler->OnUpgradeComplete.Subscribe(this, &ToppingLock::OnUpgradeComplete);
    }
}

// A purchase already paid for counts as bought from the moment the menu opens; a pending upgrade of the
// first item, which stands for the bowl set on the bowl-set button, opens the bowl-set panel instead.
void ToppingLock::TakePendingKeys() {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (!store || store->nextBuyTimer.empty()) {
        return;
    }
    const std::string_view name = ToppingName(toppingName);
    for (const auto& [key, due] : store->nextBuyTimer) {
        if (key.find(name) == std::string::npos) {
            continue;
        }
        _upgradeNames.push_back(key);
        if (toppingName == Topping::Mirot) {
            if (UpgradeManager* scheduler = UpgradeManager::Instance) {
                scheduler->ShowBowlMenu();
            }
        } else {
            _bought = true;
            ShowAsBought();
        }
    }
}

void ToppingLock::OnDestroy() {
    if (UpgradeManager* scheduler = scheduler_.Get()) {
        scheduler->OnUpgradeProgress.Unsubscribe(this, &ToppingLock::OnUpgradeProgress);
        scheduler->OnUpgradeComplete.Unsubscribe(this, &ToppingLock::OnUpgradeComplete);
    }
}

void ToppingLock::PurchaseTopping() {
    if (UpgradeManager* scheduler = UpgradeManager::Instance) {
        scheduler->ShowMenu(std::string(ToppingName(toppingName)));
        scheduler->PurchaseTopping(UpgradeMode::BUY);
    }
}

void ToppingLock::OnUpgradeProgress(const std::string& topping, engine::TimeSpan /*time*/,
                                    UpgradeMode /*mode*/) {
    if (topping != ToppingName(toppingName)) {
        return;
    }
    if (engine::GameObject* icon = upgradeIcon.Get()) {
        icon->SetActive(true);
    }
    ShowAsBought();
}

// A bought item's tile on the row pops as it becomes the player's.
void ToppingLock::OnUpgradeComplete(const std::string& topping, UpgradeMode mode) {
    if (topping != ToppingName(toppingName)) {
        return;
    }
    if (engine::GameObject* icon = upgradeIcon.Get()) {
        icon->SetActive(false);
    }
    if (mode == UpgradeMode::BUY) {
        PopPurchase(&gameObject());
    }
}

void ToppingLock::ShowAsBought() {
    Enable(true);
    ShowBuyButton(false);
}

void ToppingLock::Enable(bool option) {
    if (ButtonDisabler* disabler = _buttonDisabler.Get()) {
        disabler->Enable(option);
    }
}

// An item whose prerequisite is not owned keeps its buy button hidden, whichever of the two components
// starts first.
void ToppingLock::ShowBuyButton(bool shown) {
    engine::GameObject* buy = buyButton.Get();
    if (!buy) {
        return;
    }
    const auto* dependencies = gameObject().GetComponent<ToppingDependencies>();
    if (shown && dependencies &&
        !ToppingDependencies::Offered(SessionOf(world()), dependencies->toppingDepend, toppingName)) {
        shown = false;
    }
    buy->SetActive(shown);
}

// The buy button drifts at a walking pace toward a point a little above or below its place, then picks
// another, so a row of locked items never bobs in step. With reduced motion (read every frame, so the
// options panel's choice shows at once) it rests in its place.
void ToppingLock::Update() {
    engine::RectTransform* rect = buyRect_.Get();
    if (!rect) {
        return;
    }
    if (Accessibility::Read(world().application().Settings()).reducedMotion) {
        rect->SetAnchoredPosition(_startPos);
        return;
    }
    const engine::Vec2 target = _startPos + engine::Vec2{0, _offset.y};
    const float step = kBobSpeed * static_cast<float>(world().time().deltaTime);
    rect->SetAnchoredPosition(MoveTowards(rect->AnchoredPosition(), target, step));
    if (rect->AnchoredPosition() == target) {
        DrawOffset();
    }
}

void ToppingLock::DrawOffset() {
    _offset = {0, bobbing_.Range(-kBobRange, kBobRange)};
}

}  // namespace sarvoli
