/*
 * Gives a caller control of one audio source that belongs to a channel's pool. The constructor
 * borrows the source, the calls in between act on it or start a fade on the channel, and Release
 * ends the loan. The handle must be owned by a shared_ptr before a fade starts, because the fade
 * routines take a share in it.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace Game {

namespace Audio {
class SoundEffectCreater;
}

// Handle of one source taken from a sound channel, from construction until Release.
class SoundPlayer : public std::enable_shared_from_this<SoundPlayer> {
public:
    SoundPlayer(const std::string& name, bool loop, Audio::SoundEffectCreater* creater);

    void Play();
    void PlayDelayed(float delay);
    void Stop();
    void FadeIn(float duration, float delay = 0.0f);
    void FadeOut(float duration, bool releaseAtEnd = false, float delay = 0.0f);
    void SetVolume(float volume);
    float GetVolume() const { return volume_; }
    void SetPosition(float x, float y, float z);
    void SetMixerFloat(const std::string& parameter, float value);
    bool IsPlaying() const;
    // Has to be called to return the source; destroying the handle does not do it.
    void Release();
    void StopFade();

    engine::AudioSource* source() const { return source_.get(); }

private:
    // False (after logging) when the source is gone.
    bool CheckSource() const;
    engine::Routine FadeInRoutine(float duration, float delay);
    engine::Routine FadeOutRoutine(float duration, bool releaseAtEnd, float delay);

    // Not owned. Fades and Release call through it, so the channel must outlive the player.
    Audio::SoundEffectCreater* creater_;
    engine::Ref<engine::AudioSource> source_;
    // The level asked for, which GetVolume returns and a fade-in climbs to; the source's own
    // volume differs from it during a fade.
    float volume_ = 1.0f;
    // What the caller last asked for. It turns false as soon as a fade-out begins, so IsPlaying is
    // false while the sound is still dying away.
    bool playing_ = false;
    engine::Coroutine fade_;
};

} // namespace Game
