#include "game/presentation/volume_control.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"

namespace sarvoli {

void VolumeControl::SetVolume(float decibels) {
    world().Module<engine::AudioMixer>().SetFloat(parameter_, decibels);
}

void VolumeControl::OnEnable() {
    float decibels = 0;
    auto* slider = gameObject().GetComponent<engine::Slider>();
    // Showing the volume must not change it, even where the slider's range would clamp it.
    if (slider && world().Module<engine::AudioMixer>().GetFloat(parameter_, decibels)) {
        slider->SetValueWithoutNotify(decibels);
    }
}

}  // namespace sarvoli
