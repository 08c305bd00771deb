/*
 * Runs the clock of a tween. Advance uses up the delay and hands the rest to GotoTime, which
 * splits the time into a loop index and a time within that loop; ApplyAt turns this into an eased
 * fraction for Apply. Complete and Seek also go through GotoTime, so start-up and callbacks follow
 * one path. Callbacks may kill the tween or destroy its target, which is why both are checked
 * again after they run.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace engine::tween {

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    hasCurve_ = false;
    if (hooks_) hooks_->curve = nullptr;
    return *this;
}

// An empty function switches back to the Ease value. hasCurve_ must be worked out before the move,
// which leaves `curve` in an unspecified state.
Tween& Tween::SetEase(std::function<float(float)> curve) {
    hasCurve_ = static_cast<bool>(curve);
    hooks().curve = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // 0 becomes 1 and any negative count becomes -1, so later code can test for endless loops with
    // `loops_ < 0`.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}

// hasTarget_ tells a tween that never had a target from one whose target is gone. targetKey_ keeps
// the plain address for comparing, while target_ tracks whether the object is alive.
Tween& Tween::SetTarget(const Object* target) {
    hasTarget_ = target != nullptr;
    target_ = const_cast<Object*>(target);
    targetKey_ = target;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    hooks().onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    hooks().onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    hooks().onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    hooks().onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    hooks().onKill = std::move(callback);
    return *this;
}

Tween::Hooks& Tween::hooks() {
    if (!hooks_) hooks_ = std::make_unique<Hooks>();
    return *hooks_;
}

void Tween::Raise(Callback Hooks::*callback) const {
    if (!hooks_) return;
    const Callback& call = (*hooks_).*callback;
    if (call) call();
}

float Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

// Complete can run callbacks that kill this tween themselves; the second check keeps onKill from
// being raised twice. A tween that simply runs out does not come through here, so it raises no
// onKill.
void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    if (killed_) return;
    killed_ = true;
    if (!TargetGone()) Raise(&Hooks::onKill);
}

void Tween::Complete() {
    if (killed_ || complete_ || loops_ < 0 || TargetGone()) return;
    delayDone_ = true;
    GotoTime(FullDuration());
}

bool Tween::Advance(float delta) {
    if (killed_) return true;
    if (TargetGone()) {
        killed_ = true;
        return true;
    }
    if (paused_ || complete_) return complete_;
    if (!delayDone_) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay_) return false;
        // The part of the step beyond the delay is played at once: with a delay of 0.5, 0.45
        // already waited and a step of 0.1, play begins at 0.05.
        delta = delayElapsed_ - delay_;
        delayDone_ = true;
    }
    GotoTime(elapsed_ + delta);
    return killed_ || complete_;
}

// The time counts from before the tween's own delay. Inside the delay, a tween that has started is
// put back to its start value, while an unstarted one is left alone so that its start values are
// not read too early.
void Tween::Seek(float timeSinceDelay) {
    if (killed_ || TargetGone()) return;
    if (timeSinceDelay < delay_) {
        if (started_) GotoTime(0.0f);
        return;
    }
    delayDone_ = true;
    GotoTime(timeSinceDelay - delay_);
}

// Clearing started_ makes the next GotoTime call Startup again, so the start values are read
// afresh. Settings, callbacks and the paused and killed flags stay.
void Tween::Rewind() {
    started_ = false;
    complete_ = false;
    delayDone_ = false;
    delayElapsed_ = 0.0f;
    elapsed_ = 0.0f;
    completedLoops_ = 0;
    shownLoop_ = 0;
}

void Tween::GotoTime(float time) {
    if (!started_) {
        // Set before Startup and onStart, so a nested call from the callback does not start the
        // tween again.
        started_ = true;
        Startup();
        Raise(&Hooks::onStart);
        if (killed_ || TargetGone()) return;
    }
    const bool endless = loops_ < 0;
    const float full = FullDuration();
    const bool finished = !endless && time >= full;
    if (!endless && time > full) time = full;
    elapsed_ = time;

    int loopIndex = 0;
    // A finished tween stays at the end of its last loop. With duration 2 and 3 loops, time 6
    // gives loop 2 at local time 2, where the division would give loop 3 at 0. Time 5 gives loop 2
    // at local time 1.
    float local = duration_;
    if (finished) {
        loopIndex = loops_ - 1;
    } else if (duration_ > 0.0f) {
        loopIndex = static_cast<int>(std::floor(time / duration_));
        local = time - static_cast<float>(loopIndex) * duration_;
    }
    // A loop passed inside this step is first shown at its end.
    if (loopIndex > shownLoop_) ApplyAt(duration_, loopIndex - 1);
    // After a jump backwards the count drops too, so loops played again raise onStepComplete
    // again.
    if (!finished && completedLoops_ > loopIndex) completedLoops_ = loopIndex;
    ApplyAt(local, loopIndex);
    shownLoop_ = loopIndex;
    if (killed_ || TargetGone()) return;
    Raise(&Hooks::onUpdate);

    const int done = finished ? loops_ : loopIndex;
    while (completedLoops_ < done && !killed_) {
        ++completedLoops_;
        Raise(&Hooks::onStepComplete);
    }
    if (finished && !complete_ && !killed_) {
        complete_ = true;
        Raise(&Hooks::onComplete);
    } else if (!finished) {
        complete_ = false;
    }
}

void Tween::ApplyAt(float local, int loopIndex) {
    if (TargetGone()) return;
    float t = duration_ > 0.0f ? local / duration_ : 1.0f;
    // Odd loops run backwards. Time is reversed before easing, so the way back retraces the same
    // curve.
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.0f - t;
    Apply(EaseOf(t), loopType_ == LoopType::Incremental ? loopIndex : 0);
}

float Tween::EaseOf(float t) const {
    // hasCurve_ is set only where the hooks are created, so hooks_ is not null here.
    if (hasCurve_) return hooks_->curve(t);
    return Evaluate(ease_, t);
}

} // namespace engine::tween
