#pragma once

#include "engine/core/Debug.h"

#include <cstdint>
#include <string>

namespace engine::testing {

// A fresh engine for one test: every object, scene, routine and timer gone, application
// settings at their defaults, logging switched on, a new temporary persistent data folder
// (removed afterwards), the wall clock fixed at 2026-01-01 00:00 UTC, and a log capture.
// Only one may live at a time.
class TestEngine {
public:
    TestEngine();
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    // Runs frames of `delta` seconds.
    void Step(int frames = 1, float delta = 1.0f / 60.0f);
    // Runs frames of `delta` until at least `seconds` of real time have passed.
    void StepSeconds(double seconds, float delta = 1.0f / 60.0f);

    const std::string& dataPath() const { return dataPath_; }

    // Wall clock (DateTime::Now and friends), in 100-ns ticks since 0001-01-01 UTC.
    void SetClock(std::int64_t utcTicks);
    void AdvanceClock(std::int64_t ticks);
    void AdvanceClockSeconds(double seconds);
    // Process time zone (TZ value such as "Europe/Berlin" or "UTC"); restored afterwards.
    void SetTimeZone(const std::string& zone);

    Debug::LogCapture& log() { return log_; }

private:
    std::string dataPath_;
    std::string savedZone_;
    bool hadZone_ = false;
    Debug::LogCapture log_;
};

} // namespace engine::testing
