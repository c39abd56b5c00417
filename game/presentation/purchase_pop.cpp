/*
 * Plays a short flourish on a button: a tween springs the scale while Update moves and fades a
 * ring of sparkles by elapsed time. PopPurchase finds or adds the component and calls Play, which
 * resets everything and starts both parts. Settle ends it, either when the time is up or when the
 * button is disabled midway.
 */
#include "game/presentation/purchase_pop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "game/core/accessibility.h"

namespace sarvoli {

namespace {
constexpr int kSparkles = 8;
constexpr float kSparkleSize = 14;
}  // namespace

void PurchasePop::Play() {
    MakeSparkles();
    // Stops a flourish still running, so two tweens never drive the same scale.
    pop_.Kill();
    // Read at every Play, so a changed setting takes effect from the next purchase.
    still_ = Accessibility::Read(world().application().Settings()).reducedMotion;
    transform().SetLocalScale({1, 1});
    if (!still_) {
        transform().SetLocalScale({kStartScale, kStartScale});
        pop_ = world()
                   .Module<engine::TweenManager>()
                   .Scale(transform(), 1.0f, seconds)
                   .SetEase(engine::Ease::OutBack);
    }
    startedAt_ = world().time().time;
    playing_ = true;
    // Puts the sparkles back at the centre, fully opaque, without waiting for the next Update.
    PlaceSparkles(0);
}

bool PurchasePop::Playing() const {
    return playing_;
}

void PurchasePop::Update() {
    if (!playing_) {
        return;
    }
    const float t =
        seconds > 0 ? std::clamp(static_cast<float>((world().time().time - startedAt_) / seconds), 0.0f, 1.0f)
                    : 1;
    PlaceSparkles(t);
    if (t >= 1) {
        Settle();
    }
}

// A button hidden mid-flourish comes back at its size, without sparkles.
void PurchasePop::OnDisable() {
    if (playing_) {
        // The tween goes first, so that it cannot write over the full scale Settle sets.
        pop_.Kill();
        Settle();
    }
}

void PurchasePop::Settle() {
    transform().SetLocalScale({1, 1});
    // At 1 the sparkles have zero alpha; they stay as invisible children for the next Play.
    PlaceSparkles(1);
    playing_ = false;
}

// The sparkles are made on the first flourish, so buttons never delivered carry none.
void PurchasePop::MakeSparkles() {
    if (!sparkles_.empty()) {
        return;
    }
    for (int i = 0; i < kSparkles; ++i) {
        engine::GameObject* sparkle = engine::ui_builder::Anchored(
            gameObject(), "Sparkle" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {kSparkleSize, kSparkleSize});
        sparkles_.emplace_back(
            engine::ui_builder::AddPicture(*sparkle, engine::ui_builder::RoundedBox(sparkleColor, 0.5f)));
    }
}

// Eases out: the sparkles leave fast and slow down as they fade; with reduced motion they only fade.
void PurchasePop::PlaceSparkles(float t) const {
    // With radius 70, t = 0.5 gives 70 * (1 - 0.25) = 52.5 units, three quarters of the way at
    // half opacity.
    const float out = still_ ? 0 : radius * (1 - (1 - t) * (1 - t));
    for (std::size_t i = 0; i < sparkles_.size(); ++i) {
        engine::Image* sparkle = sparkles_[i].Get();
        if (!sparkle) {
            continue;
        }
        // Spaces the sparkles evenly: with eight, each is 45 degrees on, so index 2 sits at 90
        // degrees. A destroyed sparkle keeps its slot, so the others hold their angles.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sparkles_.size());
        if (auto* place = sparkle->gameObject().GetComponent<engine::RectTransform>()) {
            place->SetAnchoredPosition({out * std::cos(angle), out * std::sin(angle)});
        }
        sparkle->color.a = 1 - t;
    }
}

void PopPurchase(engine::GameObject* target) {
    if (!target || !target->ActiveInHierarchy()) {
        return;
    }
    // Reuses the component from an earlier purchase, and with it the sparkles already made.
    auto* pop = target->GetComponent<PurchasePop>();
    (pop ? pop : target->AddComponent<PurchasePop>())->Play();
}

}  // namespace sarvoli
