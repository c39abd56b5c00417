/*
 * Runs the counter: it places bowls and drinks from pools, adds toppings, tracks stock and
 * collects money by touch. Bowls on the counter stand in `mirotList` in the order they were
 * created, `currentMirot` is their number, and `mirotOnScene` is the one that receives toppings.
 * Taking an item goes through UseStock, which starts a refill coroutine when the last one is used.
 * MirotDrag calls back into CheckOrder and TakeOff when a bowl is dropped, and Start must have
 * built the pools and stock before any of this works.
 */
#include "game/level/tap_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/animator.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"
#include "game/core/shown.h"
#include "game/level/customer_script.h"
#include "game/level/game_states.h"
#include "game/level/gameplay_stats.h"
#include "game/level/level_rules.h"
#include "game/level/mirot_drag.h"
#include "game/level/mirot_script.h"
#include "game/level/world_touch.h"
#include "game/presentation/audio_static.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

// These names are the stock keys of the drinks, and ClearDrinks compares its argument with the
// first.
constexpr std::string_view kTea = "Tea";
constexpr std::string_view kOrangeJuice = "OrangeJuice";

void Wiggle(engine::GameObject& object) {
    if (auto* animator = object.GetComponent<engine::Animator>()) {
        animator->Play(TapManager::kWiggleState, 0, 0);
    }
}

// Hidden means free: pooled objects carry no other mark of being in use. Null means that all are
// shown, and callers then stop before they change any stock or count.
engine::GameObject* FirstHidden(const std::vector<engine::GameObject*>& pool) {
    const auto free =
        std::find_if(pool.begin(), pool.end(), [](auto* object) { return !object->ActiveSelf(); });
    return free == pool.end() ? nullptr : *free;
}

// The names of the shown children of a bowl or an order.
std::vector<std::string_view> ShownItems(const engine::GameObject& parent) {
    std::vector<std::string_view> names;
    for (const auto& child : parent.Children()) {
        if (ShownInHierarchy(child.get())) {
            names.push_back(child->Name());
        }
    }
    return names;
}

// Base and toppings of a bowl: its shown children other than the shadow and the arrow.
std::vector<std::string_view> BowlItems(const engine::GameObject& bowl) {
    std::vector<std::string_view> items = ShownItems(bowl);
    // The shadow and the arrow are visible parts of a counter bowl but not items, so leaving them
    // in would make the bowl seem to hold more than was ordered.
    std::erase_if(items, [](std::string_view name) {
        return name == MirotScript::_shadowString || name == MirotScript::kArrowName;
    });
    return items;
}

}  // namespace

void TapManager::Start() {
    _progressManager = SessionOf(world()).ChangeProgress();
    debugMode = _progressManager && _progressManager->debugMode;
    const GameplayStats* stats = SessionOf(world()).levelItems.Get();
    // The order matters: CountStocks fills `amountTexts`, which the loop below walks, and the
    // pools must exist before `maxMirot` is limited by their size. With a `maxBowl` of 5, 3 slots
    // and 4 pooled bowls, the limit becomes 3.
    CountStocks(stats);
    CreatePools();
    for (const auto& [name, text] : amountTexts) {
        ShowStock(name);
    }
    gameStates = world().FindObjectOfType<GameStates>();
    if (stats) {
        maxMirot = stats->maxBowl;
    }
    // More bowls than slots or pooled bowls would have nowhere to stand.
    maxMirot = std::clamp(maxMirot, 0, static_cast<int>(std::min(mirotPos.size(), mirotObj.size())));
}

void TapManager::CountStocks(const GameplayStats* stats) {
    if (!stats) {
        return;
    }
    for (const Toppings& record : stats->toppings) {
        const std::string name(record.Name());
        // Stock is counted for unowned items too; only the amount text is reserved for owned ones.
        CountItem(name, record.amount);
        if (!record.owned) {
            continue;
        }
        const auto amount =
            std::find_if(amounts.begin(), amounts.end(),
                         [&record](const AmountObject& entry) { return entry.topping == record.Item(); });
        if (amount != amounts.end()) {
            amountTexts[name] = amount->textObj;
        }
    }
}

void TapManager::CreatePools() {
    for (int i = 0; i < mirotNum; ++i) {
        AddPooled(mirotObj, mirotPrefabs);
    }
    for (std::size_t drink = 0; drink < drinkPrefabs.size(); ++drink) {
        for (int i = 0; i < drinkPoolNum; ++i) {
            AddPooled(drinkPool[drink], drinkPrefabs[drink]);
        }
    }
    for (int i = 0; i < kCoinPoolSize; ++i) {
        AddPooled(coinTerbangPool, coinTerbang);
    }
}

// Pooled objects belong to the level's scene, so they go away with it. A scene that is being unloaded
// makes none: the pool stays short.
void TapManager::AddPooled(std::vector<engine::GameObject*>& pool, const engine::Template& source) {
    if (engine::GameObject* object = gameObject().scene()->Instantiate(source)) {
        object->SetActive(false);
        pool.push_back(object);
    }
}

// Items without an amount text, such as those not owned, are passed over silently.
void TapManager::ShowStock(std::string_view name) {
    const auto text = amountTexts.find(name);
    if (text != amountTexts.end() && text->second) {
        text->second->SetText(std::to_string(Stock(name)));
    }
}

// A time scale of zero counts as a pause even when the level's own flag is not set.
bool TapManager::Paused() const {
    return (gameStates && gameStates->isPaused) || world().time().timeScale <= 0;
}

void TapManager::CreateItem() {
    // `maxMirot` was clamped to the number of slots, so this check also keeps the `mirotPos` index
    // below in range.
    if (currentMirot >= maxMirot) {
        return;
    }
    engine::GameObject* bowl = FirstHidden(mirotObj);
    if (!bowl) {
        return;
    }
    bowl->transform().SetPosition({0, 0});
    bowl->SetActive(true);
    mirotList.push_back(bowl);
    if (auto* drag = bowl->GetComponent<MirotDrag>()) {
        // Occupied slots run from 0 to `currentMirot` - 1 without gaps, so the count is also the
        // next free slot. TakeOff and CloseGap keep it that way.
        drag->id = currentMirot;
    }
    Wiggle(*bowl);
    world()
        .Module<engine::TweenManager>()
        .Move(bowl->transform(), mirotPos[static_cast<std::size_t>(currentMirot)], tweenSpeed)
        .SetEase(engine::Ease::OutExpo);
    mirotOnScene = bowl;
    ++currentMirot;
}

void TapManager::AddTopping(const std::string& name) {
    if (Stock(name) <= 0) {
        // Only reachable past a locked button; a refill is already under way.
        PlayError("Out of stock!");
        return;
    }
    if (!mirotOnScene) {
        PlayError("Create Mirot First!");
        return;
    }
    engine::GameObject* topping = mirotOnScene->Find(name);
    // A bowl holds each topping at most once, and its visible child is the record of that. The
    // same error covers a name the bowl has no child for.
    if (!topping || topping->ActiveSelf()) {
        PlayError("Topping already added!");
        return;
    }
    topping->SetActive(true);
    Wiggle(*topping);
    if (auto* contents = mirotOnScene->GetComponent<MirotScript>()) {
        // This count raises the bowl's price by one per topping; MirotScript sets it back to 0
        // when the bowl is next shown.
        contents->matchIndex += 1;
    }
    // Stock is taken only after every check has passed, so a refused tap costs nothing.
    UseStock(name);
}

void TapManager::RefuseItem(engine::GameObject& button) {
    if (AudioStatic* audio = AudioStatic::audioLib) {
        audio->PlaySound(SoundFx::Refused);
    }
    Wiggle(button);
}

void TapManager::AddDrinks(int drinkType) {
    const bool tea = drinkType == 0;
    const std::string name(tea ? kTea : kOrangeJuice);
    // A reference to the member pointer, so the assignment to `standing` below fills the right
    // drink's place. Only one drink of each kind stands on the counter at a time.
    engine::GameObject*& standing = tea ? teaOnScene : orangeOnScene;
    if (standing || Stock(name) <= 0) {
        return;
    }
    engine::GameObject* drink = FirstHidden(drinkPool[tea ? 0 : 1]);
    if (!drink) {
        return;
    }
    drink->transform().SetPosition(tea ? teaPos : orangePos);
    drink->SetActive(true);
    standing = drink;
    UseStock(name);
}

void TapManager::UseStock(const std::string& name) {
    // TakeOne reports whether this was the last item, so a refill starts once on running out and
    // not on each use.
    const bool emptied = TakeOne(name);
    ShowStock(name);
    if (emptied) {
        StartCoroutine(RunRefill(name));
    }
}

// The full stock as it stands now: the progress store's record, upgrades included; the level's copy when
// there is no store.
const Toppings* TapManager::FullRecord(std::string_view name) const {
    if (_progressManager) {
        if (const Toppings* record = _progressManager->GetTopping(name)) {
            return record;
        }
    }
    const GameplayStats* stats = SessionOf(world()).levelItems.Get();
    return stats ? stats->Find(name) : nullptr;
}

// The name is taken by value because the coroutine outlives its caller: AddDrinks passes on a
// local string that is gone by the next frame.
engine::Routine TapManager::RunRefill(std::string name) {
    // Several items can refill at once, so each refill keeps its own amount and duration; the fields
    // only remember the latest.
    const Toppings* record = FullRecord(name);
    StockRefill refill(record ? record->amount : 0, record ? record->refillTime : 0);
    refillAmount = refill.Amount();
    refillTime = refill.Seconds();

    // Weak references, because the button or its bar may be destroyed while the refill waits
    // between frames.
    engine::WeakRef<engine::Button> button;
    engine::WeakRef<engine::Image> bar;
    if (engine::GameObject* itemButton = world().Find(std::string(kButtonPrefix) + name)) {
        button = itemButton->GetComponent<engine::Button>();
        if (engine::GameObject* refillBar = itemButton->Find(kRefillBarName)) {
            bar = refillBar->GetComponent<engine::Image>();
        }
    }
    if (button) {
        // The button stays locked until the stock is back, which keeps taps from asking for an
        // empty item.
        button->SetInteractable(false);
    }
    // Progress follows the scaled frame time, so the refill stands still while the time scale is
    // zero.
    while (refill.Step(world().time().deltaTime)) {
        if (bar) {
            bar->SetFillAmount(refill.Share());
        }
        co_await engine::NextFrame{};
    }
    // The new stock is in place before the button is unlocked, so the first tap afterwards finds
    // items.
    Restock(name, refill.Amount());
    ShowStock(name);
    if (bar) {
        bar->SetFillAmount(0);
    }
    if (button) {
        button->SetInteractable(true);
    }
}

// This only forgets the standing drink so that AddDrinks can place another; it does not hide the
// object. Any type other than tea clears the orange juice.
void TapManager::ClearDrinks(std::string_view drinkType) {
    (drinkType == kTea ? teaOnScene : orangeOnScene) = nullptr;
}

void TapManager::RemoveItem() {
    if (mirotOnScene) {
        TakeOff(*mirotOnScene);
    }
}

void TapManager::TakeOff(engine::GameObject& bowl) {
    const auto entry = std::find(mirotList.begin(), mirotList.end(), &bowl);
    // A bowl that is not on the counter is ignored, so taking the same bowl off twice cannot lower
    // the count twice.
    if (entry == mirotList.end()) {
        return;
    }
    mirotList.erase(entry);
    // The count drops before CloseGap runs, because its new value is the number of the last slot
    // that was occupied.
    currentMirot -= 1;
    const auto* drag = bowl.GetComponent<MirotDrag>();
    const int leftSlot = drag ? drag->id : currentMirot;
    bowl.SetActive(false);
    CloseGap(leftSlot);
    // The most recently created bowl still on the counter becomes the active one, whichever slot
    // it stands in.
    mirotOnScene = mirotList.empty() ? nullptr : mirotList.back();
}

// The bowl in the last slot moves into the slot that became free.
void TapManager::CloseGap(int leftSlot) {
    for (engine::GameObject* other : mirotList) {
        auto* drag = other->GetComponent<MirotDrag>();
        // With bowls in slots 0, 1 and 2, removing slot 0 leaves a count of 2, so the bowl with
        // `id` 2 moves to slot 0. If slot 2 itself was freed, no bowl matches and nothing moves.
        if (!drag || drag->id != currentMirot) {
            continue;
        }
        drag->id = leftSlot;
        // A bowl held by a finger glides to its new slot when it is let go.
        if (!drag->Dragging()) {
            auto& tweens = world().Module<engine::TweenManager>();
            // The bowl may still be gliding to its old slot; that tween is ended first so the two
            // do not pull it to different places.
            tweens.KillTarget(other);
            tweens.Move(other->transform(), mirotPos[static_cast<std::size_t>(leftSlot)], kGapGlideSeconds)
                .SetEase(engine::Ease::OutExpo);
        }
        return;
    }
}

// Compares by visible children, so it must run while the bowl is still shown; TakeOff hides it. An
// order without a MirotScript matches nothing.
bool TapManager::CheckOrder(const engine::GameObject& bowl, const engine::GameObject& order) const {
    const auto* wanted = order.GetComponent<MirotScript>();
    if (!wanted) {
        return false;
    }
    const std::vector<std::string_view> items = BowlItems(bowl);
    if (debugMode) {
        engine::log::Info("{} == {}", items.size(), wanted->matchIndex);
    }
    return BowlMatchesOrder(items, ShownItems(order), wanted->matchIndex);
}

void TapManager::SubtractMoney(int subVal) {
    if (GameStates* states = gameStates.Get()) {
        states->ChargeThrowAway(subVal);
    }
}

void TapManager::Update() {
    PickUpMoney();
}

void TapManager::PickUpMoney() {
    const auto& touches = InputOf(world()).Touches();
    if (touches.empty()) {
        return;
    }
    touch = touches.front();
    // Only the first touch in the list counts, and only in the frame it begins, so a finger
    // resting on the money does not collect it repeatedly.
    if (touch.phase != engine::TouchPhase::Began || Paused()) {
        return;
    }
    touchPos = ScreenToWorldPoint(world(), touch.position);
    const engine::RaycastHit hit = TouchRay(world(), touch.position);
    if (!hit || !hit.collider->gameObject().CompareTag(MoneyTag)) {
        return;
    }
    engine::GameObject& money = hit.collider->gameObject();
    SendCoin(money.transform().Position());
    // The money is expected to be a direct child of its customer; under any other parent the coin
    // still flies but nothing is collected.
    if (engine::GameObject* customer = money.Parent()) {
        if (auto* script = customer->GetComponent<CustomerScript>()) {
            script->CollectMoney();
        }
    }
}

void TapManager::SendCoin(engine::Vec2 position) {
    // The search runs from the back of the pool. When every coin is in flight, this one is left
    // out, and the caller still collects the money.
    const auto free = std::find_if(coinTerbangPool.rbegin(), coinTerbangPool.rend(),
                                   [](auto* coin) { return !coin->ActiveSelf(); });
    if (free == coinTerbangPool.rend()) {
        return;
    }
    (*free)->transform().SetPosition(position);
    (*free)->SetActive(true);
}

// The sound plays in every mode, while the reason is written to the log only in debug mode.
void TapManager::PlayError(std::string_view why) const {
    if (AudioStatic* audio = AudioStatic::audioLib) {
        audio->PlaySound(SoundFx::Error);
    }
    if (debugMode) {
        engine::log::Info("{}", why);
    }
}

void TapManager::Describe(engine::Description& description) const {
    description.text = std::to_string(currentMirot) + "/" + std::to_string(maxMirot) + " bowls";
}

}  // namespace sarvoli
