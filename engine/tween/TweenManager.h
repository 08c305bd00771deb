#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace engine::tween {

// Runs every live tween once per frame, in the engine's tween phase (after Update, routines
// and Invoke timers). Tweens added while tweens run start on the next frame.
class TweenManager {
public:
    // Registers a tween; the factory functions call this.
    static void Add(TweenPtr tween);
    // Advances every tween by the frame's scaled or unscaled time.
    static void Update();

    // By target: how many tweens were affected.
    static int Kill(const Object* target, bool complete = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);
    static int KillAll(bool complete = false);
    // Tweens currently registered (running, paused or waiting to start).
    static int Count();

private:
    template <class F>
    static int ForTarget(const Object* target, F&& action);
    static void EnsureSystem();

    static inline std::vector<TweenPtr> tweens_;
    static inline std::vector<TweenPtr> added_;
    static inline bool updating_ = false;
};

} // namespace engine::tween
