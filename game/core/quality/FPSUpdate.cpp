/*
 * Lowers rendering cost step by step until the frame rate is acceptable. Init starts a repeating
 * check; Update fills the sample ring between checks, and CheckFps compares its mean with the
 * threshold. Each failed check takes one step down, and measuring ends when the mean is good or no
 * step is left.
 */
#include "game/core/quality/FPSUpdate.h"

#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

#include <numeric>
#include <string>

namespace Game {

namespace {

constexpr const char* kCheckFpsInvoke = "CheckFps";
constexpr int kMinimumHeight = 720;

std::string ResolutionText(const engine::Resolution& resolution) {
    return std::to_string(resolution.width) + " x " + std::to_string(resolution.height);
}

} // namespace

void FPSUpdate::Init() {
    sampleIndex = 0;
    frameCount = 0;
    // Cancels an earlier timer so that a repeated Init does not leave two checks running.
    CancelInvoke(kCheckFpsInvoke);
    isRunning = true;
    InvokeRepeating(kCheckFpsInvoke, CheckPeriod, CheckPeriod, [this] { CheckFps(); });
    engine::Debug::Log("FPSUpdate Init");
}

float FPSUpdate::GetFPS() const {
    return std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(SampleCount);
}

bool FPSUpdate::IsFpsGood() const { return GetFPS() >= static_cast<float>(FpsThreshold); }

void FPSUpdate::Update() {
    if (!isRunning) return;
    ++frameCount;
    const float now = engine::Time::realtimeSinceStartup();
    if (now <= lastSampleTime + updateInterval) return;
    // Divides by the time that really passed, not by updateInterval: 30 frames in 0.6 seconds give
    // 50.
    currentFps = static_cast<float>(frameCount) / (now - lastSampleTime);
    frameCount = 0;
    lastSampleTime = now;
    samples[sampleIndex] = currentFps;
    // With the default interval, eight samples span about four seconds, so the ring is refilled
    // between two checks.
    sampleIndex = (sampleIndex + 1) % SampleCount;
}

void FPSUpdate::CheckFps() {
    const float average = GetFPS();
    engine::Debug::Log("CheckFps " + engine::Format("{0}", average));
    if (average >= static_cast<float>(FpsThreshold)) {
        Stop();
        return;
    }
    StepDown();
    engine::Debug::Log("SetResolution " + ResolutionText(engine::Screen::currentResolution()));
}

// Any level above 1 drops straight to 1, then to 0. After that the resolution shrinks by a quarter
// per check, 1920 x 1080 becoming 1440 x 810, until the height is 720 or less.
void FPSUpdate::StepDown() {
    const int level = engine::QualitySettings::GetQualityLevel();
    if (level > 1) {
        engine::QualitySettings::SetQualityLevel(1, true);
    } else if (level == 1) {
        engine::QualitySettings::SetQualityLevel(0, true);
    } else if (engine::Screen::currentResolution().height > kMinimumHeight) {
        const engine::Resolution resolution = engine::Screen::currentResolution();
        engine::Screen::SetResolution(resolution.width * 3 / 4, resolution.height * 3 / 4, true);
    } else {
        Stop();
    }
}

void FPSUpdate::Stop() {
    isRunning = false;
    CancelInvoke(kCheckFpsInvoke);
}

} // namespace Game
