/*
 * Assembles the music and effects player: a root object, one child object for each audio source,
 * and the component that takes both sources with their clips. The wiring is filled in completely
 * before it is moved into that component. The subscription to the ad events comes last because it
 * is made on the finished component.
 */
#include "game/scenes/audio_player.h"

#include "engine/audio/audio_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/ads/ads_manager.h"
#include "game/presentation/audio_static.h"
#include "game/presentation/game_sounds.h"

namespace sarvoli {

namespace {

engine::AudioSource* MakeSource(engine::GameObject& player, std::string name, engine::AudioGroup group,
                                bool loop) {
    engine::GameObject* object = player.scene()->CreateObject(std::move(name), &player);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetOutputGroup(group);
    source->SetLoop(loop);
    source->SetPlayOnAwake(false);
    return source;
}

}  // namespace

void BuildAudioPlayer(engine::Scene& scene, AdsManager& ads) {
    engine::GameObject* player = scene.CreateObject("AudioPlayer");
    AudioStatic::Wiring wiring;
    // The order is a contract with kMenuMusicTrack (0) and kLevelMusicTrack (1), which index this
    // list.
    wiring.musicList = {game_sounds::MenuMusic(), game_sounds::LevelMusic()};
    wiring.soundFx = {{SoundFx::Instant, game_sounds::InstantSound()},
                      {SoundFx::Error, game_sounds::ErrorSound()},
                      {SoundFx::Refused, game_sounds::RefusedSound()}};
    wiring.musicPlay = MakeSource(*player, "Music", engine::AudioGroup::Music, true);
    wiring.soundPlay = MakeSource(*player, "Effects", engine::AudioGroup::Sfx, false);
    auto* audio = player->AddComponent<AudioStatic>(std::move(wiring));
    audio->Subscribe(ads, {ads.OnAdPlay, ads.OnAdFinishes, ads.OnAdEndsWithoutReward});
}

}  // namespace sarvoli
