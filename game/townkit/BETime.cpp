/*
 * Adds pause and away seconds to a single frame's step: OnApplicationPause measures the pause by
 * the clock, and the next Update adds and clears it.
 */
#include "game/townkit/BETime.h"

#include "engine/core/Time.h"

namespace BE {

namespace {

constexpr float kPauseWorthAdding = 0.01f;
constexpr double kAwayWorthAdding = 0.001;

} // namespace

void BETime::Start() {
    PausedTime = 0.0f;
    started = true;
}

void BETime::Update() {
    deltaTime = engine::Time::deltaTime();
    // With a 0.016 s frame after a 30 s pause, deltaTime is 30.016 once; clearing the sum keeps it
    // out of the following frame.
    if (PausedTime > kPauseWorthAdding) {
        deltaTime += PausedTime;
        PausedTime = 0.0f;
    }
    if (timeAfterLastRun > kAwayWorthAdding) {
        deltaTime += static_cast<float>(timeAfterLastRun);
        timeAfterLastRun = 0.0;
    }
}

void BETime::OnApplicationPause(bool paused) {
    if (paused) {
        pauseTime = engine::DateTime::Now();
    } else if (started) {
        PausedTime = static_cast<float>((engine::DateTime::Now() - pauseTime).TotalSeconds());
    }
}

void BETime::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    started = false;
}

} // namespace BE
