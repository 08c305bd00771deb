/*
 * Plays sounds and music through the one instance registered in Awake; without it the static calls
 * do nothing. A sound id is resolved to a clip, which goes to the next pooled source, and delayed
 * sounds run as a coroutine on the instance.
 */
#include "game/townkit/BEAudioManager.h"

#include "engine/core/GameObject.h"
#include "game/townkit/BESetting.h"
#include "game/townkit/TBDatabase.h"

namespace BE {

namespace {

constexpr float kNoDelay = 0.0001f;

} // namespace

void BEAudioManager::Awake() {
    instance = this;
    for (int i = 0; i < kSourceCount; ++i) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->loop = false;
        source->playOnAwake = false;
        sources.emplace_back(source);
    }
}

void BEAudioManager::OnDestroy() {
    // Leaves the pointer alone when another manager has since taken it over.
    if (instance == this) instance = nullptr;
}

engine::AudioSource* BEAudioManager::AudioSourcePop() {
    if (sources.empty()) return nullptr;
    // With the full pool, the 101st sound gets the first source again and replaces its clip.
    engine::Ref<engine::AudioSource> source = sources.front();
    sources.pop_front();
    sources.push_back(source);
    return source.get();
}

void BEAudioManager::SoundPlay(int id) { SoundPlay(TBDatabase::GetAudio(id)); }

void BEAudioManager::SoundPlay(engine::AudioClip* clip) {
    if (!instance || !clip || BESetting::SoundVolume == 0) return;
    engine::AudioSource* source = instance->AudioSourcePop();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

engine::Routine BEAudioManager::PlayLater(int id, float delay) {
    // The volume setting is read after the wait, so a sound switched off meanwhile stays silent.
    if (delay > kNoDelay) co_await engine::WaitForSeconds(delay);
    SoundPlay(id);
}

void BEAudioManager::SoundPlayCoroutine(int id, float delay) {
    if (instance) instance->StartCoroutine(PlayLater(id, delay));
}

void BEAudioManager::MusicPlay() {
    if (instance && instance->AudioSourceBGM && BESetting::MusicVolume != 0) instance->AudioSourceBGM->Play();
}

void BEAudioManager::MusicStop() {
    if (instance && instance->AudioSourceBGM) instance->AudioSourceBGM->Stop();
}

} // namespace BE
