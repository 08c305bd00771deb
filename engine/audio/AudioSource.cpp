/*
 * Runs one clip as a small state machine: stopped, waiting for a delay, or playing on a backend
 * voice. Play and PlayDelayed register the source with AudioSystem, whose update then calls
 * Advance to count down the delay, track the position and refresh the gain. Only the playing state
 * owns a backend voice, so Stop and the destructor check for it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

// The copy keeps voice 0 and the stopped state, so it gets its own voice id on its first play.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop), mute(other.mute),
      playOnAwake(other.playOnAwake), outputAudioMixerGroup(other.outputAudioMixerGroup) {}

AudioSource::~AudioSource() {
    if (state_ == State::Playing) AudioSystem::backend().Stop(voice_);
}

float AudioSource::EffectiveGain() const {
    if (mute) return 0.0f;
    float gain = volume;
    if (outputAudioMixerGroup && outputAudioMixerGroup->audioMixer) {
        gain *= outputAudioMixerGroup->audioMixer->GainOf(*outputAudioMixerGroup);
    }
    return gain;
}

void AudioSource::Play() {
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    AudioSystem::Add(*this);
    Begin(0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Play();
        return;
    }
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    AudioSystem::Add(*this);
    state_ = State::Waiting;
    delay_ = delaySeconds;
}

void AudioSource::Stop() {
    if (state_ == State::Playing) AudioSystem::backend().Stop(voice_);
    state_ = State::Stopped;
    position_ = 0.0f;
    delay_ = 0.0f;
}

void AudioSource::Begin(float offset) {
    state_ = State::Playing;
    position_ = offset;
    AudioSystem::backend().Start(voice_, *clip, offset, loop, EffectiveGain());
}

bool AudioSource::Advance(float delta) {
    if (state_ == State::Stopped) return false;
    if (!clip) {
        Stop();
        return false;
    }
    if (state_ == State::Waiting) {
        delay_ -= delta;
        if (delay_ > 0.0f) return true;
        // The overshoot becomes the start offset: 0.05 s left and a 0.08 s frame start the clip at
        // 0.03 s.
        Begin(-delay_);
        return true;
    }
    position_ += delta * pitch;
    const float length = clip->length();
    if (position_ >= length) {
        // A zero-length clip stops even when looping, because the wrap below would never end.
        if (!loop || length <= 0.0f) {
            Stop();
            return false;
        }
        while (position_ >= length) position_ -= length;
    }
    AudioSystem::backend().SetGain(voice_, EffectiveGain());
    return true;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace engine
