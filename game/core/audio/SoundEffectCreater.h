/*
 * Stands between callers that name a clip and the audio sources that sound it. A SoundPlayer takes
 * its source through SpawnSource when constructed and gives it back through RecycleSource on
 * release, while its fades run as routines that the channel starts and stops. The Play overloads
 * return nothing, so a caller that needs control over the sound asks for a handle through PlayLoop
 * or CreateSound.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/audio/SoundPlayer.h"
#include "game/core/pool/SpawnPool.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Audio {

// One named sound channel: a template source, a spawn pool of its copies and the one-shot
// handles it recycles once they stop.
class SoundEffectCreater {
public:
    SoundEffectCreater() = default;
    // Players point back at the channel that made them, so a copied channel would share its pool
    // and list while the handles still used the original.
    SoundEffectCreater(const SoundEffectCreater&) = delete;
    SoundEffectCreater& operator=(const SoundEffectCreater&) = delete;

    std::string name = "SourceCreater";
    engine::Ref<engine::Transform> root;
    float volumeForAndroid = 1.0f;
    float volumeForIOS = 1.0f;
    engine::Ref<engine::AudioSource> sourceTemplate;
    std::string clipRootPath = "Sounds/";
    engine::Ref<Pool::SpawnPool> spawnPool;
    // Shared ownership keeps a one-shot's handle alive here, as the caller of Play gets none to
    // hold.
    std::vector<std::shared_ptr<SoundPlayer>> autoDestroyList;

    // For a channel made on request the manager sets name and root before this call.
    void Init();
    void Tick();

    void Play(const std::string& clipName);
    void Play(int soundId);
    void Play(const std::string& clipName, float delay);
    void Play(const std::string& clipName, const engine::Vector3& position);
    void Play(const std::string& clipName, float delay, const engine::Vector3& position);
    // Plays the clip once at the given source volume.
    void PlayAtVolume(const std::string& clipName, float volume);
    std::shared_ptr<SoundPlayer> PlayLoop(const std::string& clipName);
    std::shared_ptr<SoundPlayer> CreateSound(const std::string& clipName, bool loop);
    void SetBattleLowpass(float value);

    engine::AudioSource* SpawnSource(const std::string& clipName, bool loop);
    void RecycleSource(engine::AudioSource* source);
    engine::Coroutine StartRoutine(engine::Routine routine);
    void StopRoutine(const engine::Coroutine& routine);

private:
    std::shared_ptr<SoundPlayer> AutoPlayer(const std::string& clipName);
};

} // namespace Game::Audio
