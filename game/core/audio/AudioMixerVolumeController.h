#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game::Audio {

// A 0..1 volume on an exposed mixer parameter in decibels (-80 dB to 0 dB), with muting.
class AudioMixerVolumeController {
public:
    engine::Ref<engine::AudioMixer> audioMixer;
    std::string name;
    std::string volumeParameterName;
    float LowerVolumeBound = -80.0f;
    float UpperVolumeBound = 0.0f;
    bool muted = false;
    float volumeBeforeMute = 1.0f;

    engine::AudioMixer* AudioMixer() const { return audioMixer.get(); }
    float Volume() const;
    void SetVolume(float volume);
    float VolumeNoMutedGuards() const;
    void SetVolumeNoMutedGuards(float volume);
    bool Muted() const { return muted; }
    void SetMuted(bool value);
};

} // namespace Game::Audio
