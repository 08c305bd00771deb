#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <deque>

namespace BE {

// The kit's sound player: kit sounds on a rotating pool of 100 sources and the music source,
// both silent while their setting is 0.
class BEAudioManager : public engine::MonoBehaviour {
public:
    static constexpr int kSourceCount = 100;
    static inline BEAudioManager* instance = nullptr;

    std::deque<engine::Ref<engine::AudioSource>> sources;
    engine::Ref<engine::AudioSource> AudioSourceBGM;

    // Plays the catalogue's sound of that id once, unless sounds are off.
    static void SoundPlay(int id);
    // Plays the clip once, unless sounds are off or there is no clip.
    static void SoundPlay(engine::AudioClip* clip);
    // Plays the sound of that id after `delay` seconds.
    static void SoundPlayCoroutine(int id, float delay);
    // Starts the music unless it is off.
    static void MusicPlay();
    static void MusicStop();
    // The next source in turn (moved to the back), or none.
    engine::AudioSource* AudioSourcePop();

protected:
    void Awake() override;
    void Start() override { MusicPlay(); }
    void OnDestroy() override;

private:
    static engine::Routine PlayLater(int id, float delay);
};

} // namespace BE
