/*
 * Drives one borrowed audio source: direct play and stop, fades spread over frames, and the return
 * of the source to its channel. Play, Stop, the fades and Release first cancel a running fade, so
 * two fades never work on the volume together. Once the source is gone these calls log an error
 * and do nothing, while the volume and position setters skip it silently.
 */
#include "game/core/audio/SoundPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/core/audio/SoundEffectCreater.h"

namespace Game {
namespace {
const char* const kDeletedMessage = "该播放器已被删除!";
}

// The channel must not be null, because it is asked for a source at once. If it gives none,
// volume_ keeps its default of 1.
SoundPlayer::SoundPlayer(const std::string& name, bool loop, Audio::SoundEffectCreater* creater)
    : creater_(creater), source_(creater->SpawnSource(name, loop)) {
    if (source_) volume_ = source_->volume;
}

bool SoundPlayer::CheckSource() const {
    if (source_) return true;
    engine::Debug::LogError(kDeletedMessage);
    return false;
}

void SoundPlayer::Play() {
    if (!CheckSource()) return;
    StopFade();
    // A source that already sounds is not restarted; if a fade was cancelled just above, the
    // volume stays where that fade had left it.
    if (!source_->isPlaying()) source_->Play();
    playing_ = true;
}

void SoundPlayer::PlayDelayed(float delay) {
    if (!CheckSource()) return;
    StopFade();
    if (!source_->isPlaying()) source_->PlayDelayed(delay);
    playing_ = true;
}

void SoundPlayer::Stop() {
    if (!CheckSource()) return;
    StopFade();
    if (source_->isPlaying()) source_->Stop();
    playing_ = false;
}

void SoundPlayer::FadeIn(float duration, float delay) {
    if (!CheckSource()) return;
    StopFade();
    fade_ = creater_->StartRoutine(FadeInRoutine(duration, delay));
    playing_ = true;
}

void SoundPlayer::FadeOut(float duration, bool releaseAtEnd, float delay) {
    if (!CheckSource()) return;
    StopFade();
    fade_ = creater_->StartRoutine(FadeOutRoutine(duration, releaseAtEnd, delay));
    playing_ = false;
}

void SoundPlayer::SetVolume(float volume) {
    // The level is remembered even without a source. During a fade-in this puts the source
    // straight at the new target, so the fade ends on its next pass.
    if (source_) source_->volume = volume;
    volume_ = volume;
}

void SoundPlayer::SetPosition(float x, float y, float z) {
    if (source_) source_->transform()->SetPosition({x, y, z});
}

void SoundPlayer::SetMixerFloat(const std::string& parameter, float value) {
    if (!CheckSource()) return;
    auto& group = source_->outputAudioMixerGroup;
    if (group && group->audioMixer) group->audioMixer->SetFloat(parameter, value);
}

bool SoundPlayer::IsPlaying() const { return source_ && source_->isPlaying() && playing_; }

void SoundPlayer::Release() {
    if (!CheckSource()) return;
    StopFade();
    // The fade is stopped before the source goes back, so no routine of this player changes a
    // source that the pool may hand to someone else.
    creater_->RecycleSource(source_.get());
    source_ = nullptr;
}

void SoundPlayer::StopFade() {
    if (fade_) creater_->StopRoutine(fade_);
    fade_ = {};
}

engine::Routine SoundPlayer::FadeInRoutine(float duration, float delay) {
    // Holds the player from the routine's first step to its end, so a fade can finish after the
    // caller has dropped its handle.
    auto self = shared_from_this();
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime(delay);
    // The source can disappear during the delay, so it is tested again before use.
    if (!source_) co_return;
    // Volume gained per second: a target of 0.8 over 2 seconds gives 0.4, so a frame of 0.05
    // seconds adds 0.02. The duration is a divisor and must be above zero.
    const float speed = volume_ / duration;
    // A source that is still sounding climbs from its present volume. With a target of 0.8 at 0.4
    // per second, a start at 0.3 takes 1.25 seconds and not the full 2.
    if (!source_->isPlaying()) {
        source_->volume = 0.0f;
        source_->Play();
    }
    while (source_) {
        if (source_->volume < volume_) {
            // Unscaled time lets the fade go on while the game is paused with a time scale of 0.
            source_->volume += speed * engine::Time::unscaledDeltaTime();
        } else {
            source_->volume = volume_;
            break;
        }
        co_await engine::NextFrame();
    }
    // Even if the loop ended on its first pass, this wait lets FadeIn store the routine handle
    // before it is cleared below.
    co_await engine::NextFrame();
    fade_ = {};
}

engine::Routine SoundPlayer::FadeOutRoutine(float duration, bool releaseAtEnd, float delay) {
    auto self = shared_from_this();
    if (!source_) {
        engine::Debug::LogError(kDeletedMessage);
        co_return;
    }
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime(delay);
    if (!source_) co_return;
    // The fall is measured from the volume at this moment, not from volume_: 0.6 over 3 seconds
    // loses 0.2 per second.
    const float speed = source_->volume / duration;
    while (source_) {
        // A clip that ends by itself during the fade also leaves this branch, so the routine
        // finishes without waiting for the volume to reach zero.
        if (source_->isPlaying() && source_->volume > 0.0f) {
            source_->volume -= speed * engine::Time::unscaledDeltaTime();
            co_await engine::NextFrame();
            continue;
        }
        source_->Stop();
        if (speed > 0.0f) source_->volume = 1.0f;
        break;
    }
    co_await engine::NextFrame();
    // Cleared before Release, whose StopFade would otherwise try to stop the very routine that is
    // calling it.
    fade_ = {};
    if (releaseAtEnd) Release();
}

} // namespace Game
