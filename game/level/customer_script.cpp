/*
 * Runs a customer's visit from arrival to leaving, repeatedly on one reused copy. Update drains
 * patience: running out ends in Leave, while enough OrderCompleted calls lead to Happy, the meal
 * in FinishEating and then money on the counter. MoneyRoutine and CollectMoney compete for that
 * money, and whichever comes first hides it and clears `delivered`. Both outcomes end with the
 * object being hidden, and OnDisable then asks the manager to fill the place again. Start has to
 * scale `waitTime` before the first Arrive, which copies it into `timer`.
 */
#include "game/level/customer_script.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/accessibility.h"
#include "game/core/progress_manager.h"
#include "game/core/shown.h"
#include "game/level/customer_manager.h"
#include "game/level/game_states.h"
#include "game/model/level_run.h"
#include "game/model/saturating.h"
#include "game/presentation/audio_static.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

constexpr engine::Color kPatient{0, 1, 0, 1};
constexpr engine::Color kImpatient{1, 0, 0, 1};

}  // namespace

void CustomerScript::Awake() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!animator) {
        animator = gameObject().GetComponent<engine::Animator>();
    }
    if (malingPrefabs.build) {
        engine::Template thief = malingPrefabs;
        thief.hidden = true;
        maling = world().Instantiate(thief, &gameObject());
    }
}

// The first visit of a copy arrives from Start, once the level's patience factor is known, so the order
// is announced once.
void CustomerScript::OnEnable() {
    if (started_) {
        Arrive();
    }
}

void CustomerScript::Start() {
    started_ = true;
    if (engine::GameObject* money = gameObject().Find(kMoneyName)) {
        moneySprite = money->GetComponent<engine::SpriteRenderer>();
    }
    gameStates = world().FindObjectOfType<GameStates>();
    // Both factors are multiplied into `waitTime` itself, so this must happen once per copy and
    // not per visit, or they would pile up. With 20 s, a level factor of 1 and the relaxed 1.5,
    // patience is 30 s.
    if (const CustomerManager* manager = SessionOf(world()).customers.Get()) {
        waitTime *= manager->waitingFactor;
    }
    const Accessibility pace = Accessibility::Read(world().application().Settings());
    waitTime *= pace.PatienceFactor();
    thiefComes = pace.ThiefComes();
    if (const ProgressManager* store = SessionOf(world()).Progress()) {
        debugMode = store->debugMode;
    }
    Arrive();
}

// Resets what the last visit left behind. `totalOrder` is not touched here: Happy puts it back to
// 1, and the drink group sets it when it is shown.
void CustomerScript::Arrive() {
    PlayRandom(orderSpeech, 1);
    orderDone = 0;
    delivered = false;
    timer = waitTime;
    eatTime = kEatSeconds;
    alternating = 0;
    impatient_ = false;
    balloonOrder = gameObject().Find(kBalloonName);
    moneyPrefabs = gameObject().Find(kMoneyName);
    customerCanvas = gameObject().Find(kCanvasName);
    if (patientBar) {
        patientBar->color = kPatient;
        patientBar->SetFillAmount(1);
    }
    Show(balloonOrder, true);
    // The blinking in ShowThief may have stopped with the sprite switched off.
    if (moneySprite) {
        moneySprite->SetEnabled(true);
    }
    Show(maling, false);
    Show(moneyPrefabs, false);
    Show(customerCanvas, true);
    // A copy keeps its animator between visits: start it over, without triggers left from the last one.
    if (animator) {
        for (std::string_view trigger : {"Angry", "Eat", "Disappear"}) {
            animator->ResetTrigger(trigger);
        }
        animator->Play("Idle");
    }
    // Update can hide the copy before a delayed DisableCustomer has run; a call still pending
    // would cut the new visit short.
    CancelInvoke();
}

void CustomerScript::Update() {
    const float deltaTime = static_cast<float>(world().time().deltaTime);
    RunPatience(deltaTime);
    // Patience that lands exactly on zero is out as well, or the customer would wait for ever.
    if (timer <= 0 && !delivered) {
        Leave();
    }
    // The same animation plays after the meal, but then `delivered` is still true and the object
    // has to stay active, since the money is its child.
    if (animator && animator->IsInState("Disappear") && animator->NormalizedTime() > 1 && !delivered) {
        Log("Customer left");
        DisableCustomer();
        return;
    }
    if (delivered) {
        FinishEating(deltaTime);
    }
}

// Goes on counting after delivery, though the bar no longer turns red then. With a 20 s wait, 5 s
// left fills a quarter of the bar in green; just under 4 s it turns red.
void CustomerScript::RunPatience(float deltaTime) {
    if (timer <= 0) {
        return;
    }
    timer -= deltaTime;
    if (patientBar) {
        patientBar->SetFillAmount(waitTime > 0 ? timer / waitTime : 0);
    }
    if (timer < kAngrySeconds && !delivered) {
        if (animator) {
            animator->SetTrigger("Angry");
        }
        if (patientBar) {
            patientBar->color = kImpatient;
        }
        impatient_ = true;
    }
}

// Patience ran out: the customer walks off. Only a customer still showing its order counts as lost, so
// the count is taken once however many frames the walk lasts.
void CustomerScript::Leave() {
    if (animator) {
        animator->SetTrigger("Disappear");
    }
    if (ShownSelf(balloonOrder)) {
        if (GameStates* states = gameStates.Get()) {
            states->LoseCustomer();
        }
    }
    // Has to follow the count above: Update calls Leave again on later frames, and the hidden
    // balloon is what stops a second loss.
    Show(customerCanvas, false);
    Show(balloonOrder, false);
}

// Leaves the money once: the step that takes `eatTime` below zero does it, and later calls return
// at the top. With 0.5 s frames, 1.2 goes to 0.7, 0.2 and -0.3, and the money appears on the
// third.
void CustomerScript::FinishEating(float deltaTime) {
    if (eatTime < 0) {
        return;
    }
    eatTime -= deltaTime;
    if (eatTime < 0) {
        if (animator) {
            animator->SetTrigger("Disappear");
        }
        Show(moneyPrefabs, true);
        StartCoroutine(MoneyRoutine(kMoneySeconds));
    }
}

// Without the thief the money waits on the counter until it is collected.
engine::Routine CustomerScript::MoneyRoutine(float t) {
    CounterMoney money(thiefComes, t);
    // When no thief comes the loop is never entered and the routine ends at once, leaving the
    // money shown.
    while (money.ThiefComes()) {
        switch (money.Wait(static_cast<float>(world().time().deltaTime))) {
            case CounterMoney::Stage::Taken:
                Show(moneyPrefabs, false);
                delivered = false;
                Invoke([this] { DisableCustomer(); }, kRobbedLeaveSeconds);
                co_return;
            case CounterMoney::Stage::ThiefInSight:
                ShowThief(money.SecondsLeft());
                break;
            case CounterMoney::Stage::Waiting:
                break;
        }
        co_await engine::NextFrame();
    }
}

// The thief stands by the counter and the money blinks until he takes it.
void CustomerScript::ShowThief(float secondsLeft) {
    if (maling && !maling->ActiveSelf()) {
        maling->SetActive(true);
    }
    // The sign of the cosine switches the sprite, a full blink taking about 0.14 s. At 0.05 s left
    // the phase is 2.25, the cosine is negative and the sprite is off. The money object itself
    // stays active, so CollectMoney still accepts it.
    alternating = std::cos(kBlinkSpeed * secondsLeft);
    if (moneySprite) {
        moneySprite->SetEnabled(alternating >= 0);
    }
}

void CustomerScript::Happy() {
    if (animator) {
        animator->SetTrigger("Eat");
    }
    delivered = true;
    Show(balloonOrder, false);
    Show(customerCanvas, false);
    totalOrder = 1;
    PlayRandom(thanksSpeech, 1);
    Log("Order Delivered!");
}

void CustomerScript::OrderCompleted() {
    orderDone += 1;
    // An order of bowl and drink has a total of 2: the first delivery makes 1 and changes nothing
    // more, the second makes 2 and calls Happy.
    if (orderDone == totalOrder) {
        Happy();
    }
}

void CustomerScript::CollectMoney() {
    // Only money lying on the counter pays, so a second tap cannot pay the order twice.
    if (!ShownSelf(moneyPrefabs)) {
        return;
    }
    // Ends MoneyRoutine, so the thief cannot take money that has just been paid.
    StopAllCoroutines();
    if (GameStates* states = gameStates.Get()) {
        states->CollectOrderPayment(OrderPayment(orderDone, mirotPrice, drinkPrice));
    }
    if (AudioStatic* audio = AudioStatic::audioLib; audio && moneySound) {
        audio->PlaySound(moneySound);
    }
    Show(moneyPrefabs, false);
    // Reopens the Disappear test in Update, so the customer may be hidden before the delayed call
    // below comes due.
    delivered = false;
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        store->allTimeCustServe = SaturatingAdd(store->allTimeCustServe, 1);
    }
    Invoke([this] { DisableCustomer(); }, kPaidLeaveSeconds);
    Log("Collected Money!");
}

void CustomerScript::ResetTimer() {
    timer = waitTime;
}

void CustomerScript::DisableCustomer() {
    gameObject().SetActive(false);
}

void CustomerScript::OnDisable() {
    if (CustomerManager* manager = SessionOf(world()).customers.Get()) {
        // The place is worked out from the position, not stored: x = -1.5 gives place 0, while 0
        // and above give place 1.
        manager->NextCustomer(transform().Position().x < 0 ? 0 : 1);
    }
}

void CustomerScript::PlayRandom(const std::vector<engine::AudioClipPtr>& clips, float volume) {
    // The empty test must come before the draw, as an empty list has no valid index.
    if (!audioSource || clips.empty() || !audioSource->IsActiveAndEnabled()) {
        return;
    }
    const engine::AudioClipPtr& clip = clips[world().random().Range(0, static_cast<int>(clips.size()))];
    if (clip) {
        audioSource->PlayOneShot(clip, volume);
    }
}

void CustomerScript::Log(std::string_view line) const {
    if (debugMode) {
        engine::log::Debug("{}", line);
    }
}

}  // namespace sarvoli
