/*
 * Runs one spin from push to payout. Spin applies the torque, and Update then watches the body's
 * angular velocity, first to note that the wheel is turning and later to see it at rest. At rest
 * the pointer fills in bonusType and bonusAmount, which AddBonus books in the progress store and
 * announces. The flags spinned and doneSpin carry the state between frames and keep the payout to
 * a single run.
 */
#include "game/minigames/wheel_of_fortune.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/accessibility.h"
#include "game/core/progress_manager.h"
#include "game/minigames/wheel_item.h"
#include "game/minigames/wheel_notice.h"
#include "game/minigames/wheel_pointer.h"
#include "game/model/saturating.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

bool DebugMode(const Session& session) {
    const ProgressManager* store = session.Progress();
    return store != nullptr && store->debugMode;
}

}  // namespace

void WheelOfFortune::Start() {
    myRB = gameObject().GetComponent<engine::Rigidbody2D>();
    // Spin adds no randomness of its own, so this starting angle is what varies where the wheel
    // stops.
    transform().SetLocalRotation(world().random().Range(0.0f, 360.0f));
    wheelNotice = world().FindObjectOfType<WheelNotice>();
    FindPointer();
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

// The pointer stands beside the wheel, under the same parent, and reports to it; several wheels may so
// turn side by side.
void WheelOfFortune::FindPointer() {
    const engine::GameObject* stand = gameObject().Parent();
    if (stand == nullptr) {
        return;
    }
    for (const auto& child : stand->Children()) {
        // A neighbouring wheel's pointer can hang under the same parent, so only one whose
        // wheelObject is this wheel is taken.
        if (auto* pointer = child->GetComponent<WheelPointer>(); pointer && pointer->wheelObject == this) {
            arrow = pointer;
            return;
        }
    }
}

void WheelOfFortune::Spin() {
    engine::Rigidbody2D* body = myRB.Get();
    // Update sets spinned, not this method, so a push too weak to pass kTurningSpeed leaves the
    // wheel free to be pushed again.
    if (spinned || body == nullptr) {
        return;
    }
    body->AddTorque(-spinPower);
    if (engine::AudioSource* sound = audioSource.Get()) {
        sound->Play();
    }
}

void WheelOfFortune::Update() {
    const engine::Rigidbody2D* body = myRB.Get();
    if (body == nullptr) {
        return;
    }
    const float velocity = body->AngularVelocity();
    // The flag stays set once raised: a velocity of -200 sets it, -3 later leaves it set, and 0
    // then triggers the payout. The absolute value is needed because a clockwise turn has a
    // negative velocity.
    if (std::abs(velocity) > kTurningSpeed) {
        spinned = true;
    }
    // Box2D gives exactly 0 only to a body that has fallen asleep, so this is the wheel fully at rest.
    if (velocity == 0 && spinned && !doneSpin) {
        // The pointer must read first, because it writes the bonusType and bonusAmount passed to
        // AddBonus below.
        if (WheelPointer* pointer = arrow.Get()) {
            pointer->CheckWheel();
        }
        // The velocity stays 0 on the following frames, so without this flag the prize would be
        // paid on each of them.
        doneSpin = true;
        if (engine::AudioSource* sound = audioSource.Get()) {
            sound->Stop();
        }
        AddBonus(bonusType, bonusAmount);
    }
}

void WheelOfFortune::AddBonus(const std::string& type, int amount) {
    if (DebugMode(SessionOf(world()))) {
        engine::log::Info("AddBonus Run");
    }
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    WheelNotice* notice = wheelNotice.Get();
    const std::optional<WheelItem::BonusItem> item = BonusItemNamed(type);
    // Text that names no kind, the empty default included, ends here: the store is left unchanged
    // and no confetti appears.
    if (!item) {
        if (notice) {
            notice->ShowNoticeNoBonus();
        }
        if (DebugMode(SessionOf(world()))) {
            engine::log::Info("case null");
        }
        return;
    }
    std::string amountText = std::to_string(amount);
    if (store) {
        switch (*item) {
            case WheelItem::BonusItem::Lives:
                store->lives = SaturatingAdd(store->lives, amount);
                break;
            case WheelItem::BonusItem::Token:
                store->token = SaturatingAdd(store->token, amount);
                break;
            case WheelItem::BonusItem::Money:
                store->money = SaturatingAdd(store->money, amount);
                break;
        }
    }
    // Money is counted in thousands, so an amount of 50 adds 50 to the store and reads "50k".
    if (*item == WheelItem::BonusItem::Money) {
        amountText += "k";
    }
    if (notice) {
        // The kind's number is the picture's index, so bonusImage must keep the enum's order: 0
        // lives, 1 token, 2 money.
        notice->ShowNotice(amountText, bonusImage[static_cast<std::size_t>(*item)]);
    }
    // The pieces only celebrate: with reduced motion the notice alone tells the prize.
    if (engine::GameObject* pieces = confetti.Get();
        pieces && !Accessibility::Read(world().application().Settings()).reducedMotion) {
        pieces->SetActive(true);
    }
}

}  // namespace sarvoli
