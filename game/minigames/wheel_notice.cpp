/*
 * Fills and shows the panel that tells how a spin ended. Both outcomes share one panel, heading
 * and amount text, so each call sets everything the other may have changed before it activates the
 * panel.
 */
#include "game/minigames/wheel_notice.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/session/session.h"

namespace sarvoli {

void WheelNotice::Start() {
    if (engine::GameObject* notice = bonusNotice.Get()) {
        notice->SetActive(false);
    }
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void WheelNotice::ShowNotice(const std::string& amount, const engine::Sprite& image) {
    PlayOnce(audioLibs[0]);
    SetTexts(noticeLang, amount);
    if (engine::Image* picture = bonusImage.Get()) {
        picture->sprite = image;
        // ShowNoticeNoBonus switches the picture's object off, so a prize has to switch it on
        // again.
        picture->gameObject().SetActive(true);
    }
    if (engine::GameObject* notice = bonusNotice.Get()) {
        notice->SetActive(true);
    }
}

void WheelNotice::ShowNoticeNoBonus() {
    PlayOnce(audioLibs[1]);
    // The empty amount clears whatever text an earlier prize left in the field.
    SetTexts(noLuck, "");
    if (engine::Image* picture = bonusImage.Get()) {
        picture->gameObject().SetActive(false);
    }
    if (engine::GameObject* notice = bonusNotice.Get()) {
        notice->SetActive(true);
    }
}

void WheelNotice::PlayOnce(const engine::AudioClipPtr& clip) {
    // A missing source or an empty clip only costs the sound; the notice still appears.
    if (engine::AudioSource* source = audioSource.Get(); source && clip) {
        source->PlayOneShot(clip);
    }
}

void WheelNotice::SetTexts(const LocalizedText& heading, const std::string& amount) {
    if (engine::Text* text = bonusDescription.Get()) {
        text->SetText(Localized(SessionOf(world()), heading));
    }
    if (engine::Text* text = bonusAmountText.Get()) {
        text->SetText(amount);
    }
}

}  // namespace sarvoli
