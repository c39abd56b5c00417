#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "game/assets/customer_assets.h"
#include "game/core/catalogue.h"

namespace sarvoli {

// The short voice phrases customers say: each kind speaks them at its own pitch.
struct CustomerVoices {
    std::vector<engine::AudioClipPtr> ordering;
    std::vector<engine::AudioClipPtr> thanking;
    engine::AudioClipPtr money;  // the chime of a collection
};

CustomerVoices MakeCustomerVoices();

// One hidden template per customer kind: the face and shirt, the order balloon (the base and the toppings
// with their catalogue pictures, the two drinks, a tick per part), the patience bar, the money left on the
// counter and the thief. The level list hands these to the level as its customer kinds.
std::vector<engine::Template> MakeCustomerTemplates(const CustomerAssets& customers,
                                                    const Catalogue& catalogue, const CustomerVoices& voices);

}  // namespace sarvoli
