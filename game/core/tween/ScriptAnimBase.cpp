/*
 * Runs the play clock that derived tweens draw from. Play rewinds and arms it, Update adds frame
 * time and calls OnAnimUpdate once the delay has passed, and the end of a leg either loops, turns
 * back or finishes with the callback.
 */
#include "game/core/tween/ScriptAnimBase.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Tool {

void ScriptAnimBase::Awake() {
    playDelay_ = delay;
    forward_ = !reverse;
}

void ScriptAnimBase::OnEnable() {
    OnEnableHook();
    if (autoStart) Play();
}

void ScriptAnimBase::Play(float playDelay, Callback callback) {
    // The reset clears the finish callback, so it has to come before the new one is stored.
    if (resetOnPlay) ResetAnim();
    playing_ = true;
    isFinish_ = false;
    elapsed_ = 0.0f;
    playDelay_ = playDelay;
    forward_ = !reverse;
    finishCallback_ = std::move(callback);
    OnPlay();
}

void ScriptAnimBase::Stop() {
    playing_ = false;
    OnStop();
}

void ScriptAnimBase::ResetAnim() {
    finishCallback_ = nullptr;
    playing_ = false;
    isFinish_ = false;
    elapsed_ = 0.0f;
    playDelay_ = delay;
    forward_ = !reverse;
}

float ScriptAnimBase::PlayTime() const { return std::max(0.0f, elapsed_ - playDelay_); }

float ScriptAnimBase::NormalizeTime() const {
    if (duration == 0.0f) return 1.0f;
    return std::clamp(PlayTime() / duration, 0.0f, 1.0f);
}

void ScriptAnimBase::OnFinish() {
    if (finishCallback_) finishCallback_();
}

void ScriptAnimBase::EndPlayWithCallback() {
    playing_ = false;
    OnFinish();
}

void ScriptAnimBase::Update() {
    if (!playing_) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ - playDelay_ < 0.0f) return;
    OnAnimUpdate();
    // OnAnimUpdate has already shown the leg's end at this point, and may itself have stopped the
    // play.
    if (!playing_ || elapsed_ - playDelay_ < duration) return;
    if (loop) {
        // Subtracting keeps the overshoot: with duration 1 and no delay, 1.2 becomes 0.2.
        elapsed_ -= duration;
        if (pingPang) forward_ = !forward_;
    } else if (pingPang && forward_ == !reverse) {
        elapsed_ -= duration;
        forward_ = !forward_;
    } else {
        playing_ = false;
        isFinish_ = true;
        OnFinish();
    }
}

} // namespace Game::Tool
