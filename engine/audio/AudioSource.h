#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {

// Plays a clip on real (unscaled) time. A source waiting for a delayed start counts as
// playing. Without a clip, Play does nothing. Disabling or destroying the source stops it;
// a copy (clone) takes the settings, not the playback.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    bool isPlaying() const { return state_ != State::Stopped; }
    // Seconds into the clip.
    float time() const { return position_; }

    // Volume as heard: volume, mute and the output group's mixer volume.
    float EffectiveGain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State {
        Stopped,
        Waiting,
        Playing
    };

    void Begin(float offset);
    // Real time passed; false once the source stopped.
    bool Advance(float delta);

    State state_ = State::Stopped;
    float delay_ = 0.0f;
    float position_ = 0.0f;
    std::uint64_t voice_ = 0;
};

} // namespace engine
