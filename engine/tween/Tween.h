#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine::tween {

// How a tween with more than one loop starts each further loop.
enum class LoopType {
    Restart,     // from the start value again
    Yoyo,        // back and forth
    Incremental, // on from where the last loop ended
};

// A timed change: a delay, then `loops` runs of `duration` seconds whose time is eased
// and handed to Apply. Tweens are created through the factory functions (TransformTweens.h,
// UITweens.h, Tweens.h), which register them with the TweenManager; they start on the next
// tween update and, once complete, are removed. A tween bound to a target stops for good,
// without any callback, once the target is destroyed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Eased time from any curve of 0..1 (an animation curve, for example).
    Tween& SetEase(std::function<float(float)> curve);
    // `loops` -1 repeats for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled (real) time, unaffected by Time's timeScale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(const Object* target);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Stops the tween; with `complete` it first jumps to its end (callbacks included).
    void Kill(bool complete = false);
    // Jumps to the end and completes (no effect on tweens that loop for ever).
    void Complete();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsPaused() const { return paused_; }
    float Delay() const { return delay_; }
    float Duration() const { return duration_; }
    // Duration of every loop together (infinity for endless loops).
    float FullDuration() const;
    // Seconds played after the delay.
    float Elapsed() const { return elapsed_; }
    int CompletedLoops() const { return completedLoops_; }
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    const Object* target() const { return targetKey_; }
    // Where the target's liveness is read (none without a target).
    const ObjectHandle* targetHandle() const { return target_.handle(); }
    // Bound to a target that no longer exists.
    bool TargetGone() const { return hasTarget_ && !target_; }

protected:
    explicit Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}
    void SetDuration(float duration) { duration_ = duration; }

    // Reads the start values; runs once, when the delay is over.
    virtual void Startup() {}
    // Shows eased time `eased` (0..1, already reversed on yoyo legs) of loop `loop`
    // (0 unless the loops are incremental).
    virtual void Apply(float eased, int loop) = 0;
    // Brings a finished or rewound tween back to its unstarted state (sequences).
    virtual void Rewind();

private:
    friend class TweenManager;
    friend class Sequence;

    // Advances by `delta` seconds; true when the tween is done and can be dropped.
    bool Advance(float delta);
    // Plays the tween at `time` seconds after its own delay (used by sequences).
    void Seek(float timeSinceDelay);
    void GotoTime(float time);
    void ApplyAt(float local, int loopIndex);
    float EaseOf(float t) const;

    // What most tweens leave unset, kept apart so a frame reads only a tween's first lines.
    struct Hooks {
        std::function<float(float)> curve;
        Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    Hooks& hooks();
    void Raise(Callback Hooks::*callback) const;

    float duration_;
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    float elapsed_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    bool started_ = false;
    bool delayDone_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    bool hasCurve_ = false;
    int completedLoops_ = 0;
    int shownLoop_ = 0;
    Ref<Object> target_;
    const Object* targetKey_ = nullptr;
    std::unique_ptr<Hooks> hooks_;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace engine::tween
