/*
 * Moves a playhead along a timeline, sends the marks it passes, and loops, holds or stops at the
 * end. Reactions to signals may pause or stop the director in mid-frame, so the state is read
 * again after sending.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SignalReceiver.h"
#include "engine/core/GameObject.h"

namespace engine {

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other), IAnimated(other), playableAsset(other.playableAsset),
      extrapolationMode(other.extrapolationMode), playOnAwake(other.playOnAwake) {}

double PlayableDirector::duration() const { return playableAsset ? playableAsset->duration : 0.0; }

void PlayableDirector::OnEnable() {
    AnimationSystem::Register(this);
    // Enabling again does not restart a director that was paused partway.
    if (playOnAwake && playableAsset && state_ == PlayState::Paused && time_ == 0.0) Play();
}

void PlayableDirector::Play() {
    AnimationSystem::Register(this);
    state_ = PlayState::Playing;
}

void PlayableDirector::Pause() { state_ = PlayState::Paused; }

void PlayableDirector::Resume() { state_ = PlayState::Playing; }

void PlayableDirector::Stop() {
    const bool wasPlaying = state_ == PlayState::Playing;
    state_ = PlayState::Paused;
    time_ = 0.0;
    // Called last, so the callback finds the director already reset and may play it again.
    if (wasPlaying && stopped) stopped();
}

void PlayableDirector::Send(double from, double to) {
    if (!playableAsset) return;
    for (const SignalMark& mark : playableAsset->marks) {
        // The range excludes its end, so a mark at 0.5 is sent by the frame 0.5 to 1, not also by
        // 0 to 0.5.
        if (mark.time < from || mark.time >= to) continue;
        for (auto* receiver : gameObject()->GetComponents<SignalReceiver>()) receiver->Notify(mark.signal);
        if (state_ != PlayState::Playing) return;
    }
}

void PlayableDirector::Advance(float delta) {
    if (state_ != PlayState::Playing || !isActiveAndEnabled()) return;
    // Keeps a held director from sending its end marks again every frame.
    if (extrapolationMode == DirectorWrapMode::Hold && time_ >= duration()) return;
    const double from = time_;
    time_ += delta;
    const double length = duration();
    if (time_ < length) {
        Send(from, time_);
        return;
    }
    // The small margin takes in a mark placed exactly at the end.
    Send(from, length + 1e-9);
    if (state_ != PlayState::Playing) return;
    switch (extrapolationMode) {
    case DirectorWrapMode::Loop:
        time_ = length > 0.0 ? time_ - length : 0.0;
        break;
    case DirectorWrapMode::Hold:
        time_ = length;
        break;
    case DirectorWrapMode::None:
        Stop();
        break;
    }
}

} // namespace engine
