/*
 * Maps a linear volume onto mixer decibels. While muted, the wanted volume waits in
 * volumeBeforeMute, which SetVolume and Volume then use instead of the mixer.
 */
#include "game/core/audio/AudioMixerVolumeController.h"

#include <algorithm>

namespace Game::Audio {

void AudioMixerVolumeController::SetVolumeNoMutedGuards(float volume) {
    if (!audioMixer) return;
    // 0.75 gives 0.75 * 80 - 80 = -20 dB; values above 1 stop at 0 dB.
    const float decibels = volume < 0.0f ? -80.0f : std::min(volume, 1.0f) * 80.0f - 80.0f;
    audioMixer->SetFloat(volumeParameterName, decibels);
}

float AudioMixerVolumeController::VolumeNoMutedGuards() const {
    if (!audioMixer) return 1.0f;
    float decibels = 0.0f;
    audioMixer->GetFloat(volumeParameterName, decibels);
    return std::clamp((decibels + 80.0f) / 80.0f, 0.0f, 1.0f);
}

void AudioMixerVolumeController::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (muted) {
        volumeBeforeMute = volume;
    } else {
        SetVolumeNoMutedGuards(volume);
    }
}

float AudioMixerVolumeController::Volume() const { return muted ? volumeBeforeMute : VolumeNoMutedGuards(); }

void AudioMixerVolumeController::SetMuted(bool value) {
    // Muting twice must not save the silent level over the stored volume.
    if (value != muted) {
        if (value) {
            volumeBeforeMute = VolumeNoMutedGuards();
            SetVolumeNoMutedGuards(0.0f);
        } else {
            SetVolumeNoMutedGuards(volumeBeforeMute);
        }
    }
    muted = value;
}

} // namespace Game::Audio
