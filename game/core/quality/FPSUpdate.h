#pragma once

#include "engine/core/MonoBehaviour.h"

#include <array>

namespace Game {

// Measures the frame rate in a ring of samples and, while the average stays below
// FpsThreshold, steps the quality level and then the screen resolution down.
class FPSUpdate : public engine::MonoBehaviour {
public:
    static constexpr int SampleCount = 8;
    static constexpr int FpsThreshold = 45;
    static constexpr float CheckPeriod = 10.0f;

    // Starts sampling and checks every CheckPeriod seconds; earlier samples are kept.
    void Init();
    // The mean of the ring; unfilled entries count as zero.
    float GetFPS() const;
    bool IsFpsGood() const;
    void CheckFps();

    void Update() override;

    float updateInterval = 0.5f;
    float lastSampleTime = 0.0f;
    int frameCount = 0;
    float currentFps = 0.0f;
    std::array<float, SampleCount> samples{};
    int sampleIndex = 0;
    bool isRunning = false;
    bool isAOClose = false;

private:
    void StepDown();
    void Stop();
};

} // namespace Game
