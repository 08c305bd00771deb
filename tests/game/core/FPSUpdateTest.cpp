/*
 * Steps a frame-rate monitor through simulated frames of exact length and watches it lower the
 * graphics load. After Init the monitor samples the rate about every half second into a ring of
 * eight, and every ten seconds a check averages the ring. A poor average lowers the quality level
 * first and then the resolution; a good average or a small enough screen ends the checks. Screen
 * and quality settings are static, so they are reset after each test.
 */
#include "game/core/quality/FPSUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Game {

namespace {

// Frames of 1/32 s add up exactly, so a check falls on a known frame.
constexpr float kFrame = 1.0f / 32.0f;
// 320 frames of 1/32 s make the ten seconds between two checks.
constexpr int kFramesPerCheck = 320;

// The engine is declared before fps because members are built in declaration order, and creating
// the component needs a live engine.
class FPSUpdateTest : public ::testing::Test {
protected:
    FPSUpdateTest() : fps(engine::GameObject::Create("BuildStage")->AddComponent<FPSUpdate>()) {}
    ~FPSUpdateTest() override {
        engine::Screen::ResetToDefaults();
        engine::QualitySettings::ResetToDefaults();
    }

    void RunOneCheck() { engine.Step(kFramesPerCheck, kFrame); }

    engine::testing::TestEngine engine;
    FPSUpdate* fps;
};

} // namespace

TEST_F(FPSUpdateTest, SamplesTheRateEveryHalfSecondIntoTheRing) {
    fps->Init();
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "FPSUpdate Init"));
    // Sixteen frames make exactly 0.5 s, which is not yet enough; the seventeenth passes the limit
    // and triggers the sample.
    engine.Step(17, kFrame); // 0.53125 s: the first sample
    EXPECT_FLOAT_EQ(fps->currentFps, 32.0f);
    EXPECT_EQ(fps->sampleIndex, 1);
    EXPECT_EQ(fps->frameCount, 0);
    // One sample of 32 over eight slots averages 4.
    EXPECT_FLOAT_EQ(fps->GetFPS(), 4.0f); // seven slots still zero
    engine.Step(17 * 8, kFrame);
    // Nine samples have been taken by now: eight filled the ring and the ninth went into slot 0,
    // so the index is 1 again.
    EXPECT_EQ(fps->sampleIndex, 1); // wrapped around
    EXPECT_FLOAT_EQ(fps->GetFPS(), 32.0f);
}

TEST_F(FPSUpdateTest, SlowFramesStepQualityThenResolutionDownUntil720Lines) {
    engine::QualitySettings::SetQualityLevel(3);
    engine::Screen::SetResolution(1080, 2400, false);
    fps->Init();

    struct Step {
        int level;
        int width;
        int height;
    };
    // Quality goes from 3 to 1 to 0 before the size changes. Each later step takes three quarters
    // and cuts off the fraction: 1080 x 2400, 810 x 1800, 607 x 1350, 455 x 1012. At 759 lines the
    // height is still above 720, so one more cut follows.
    const std::vector<Step> expected = {{1, 1080, 2400}, {0, 1080, 2400}, {0, 810, 1800}, {0, 607, 1350},
                                        {0, 455, 1012},  {0, 341, 759},   {0, 255, 569}};
    for (const Step& step : expected) {
        RunOneCheck();
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), step.level);
        EXPECT_EQ(engine::Screen::width(), step.width);
        EXPECT_EQ(engine::Screen::height(), step.height);
        EXPECT_TRUE(fps->isRunning);
    }
    // The resolution was set windowed above, so it was the monitor's own change that switched to
    // full screen.
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "CheckFps 32"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "SetResolution 810 x 1800"));

    RunOneCheck(); // 569 lines: stop
    EXPECT_FALSE(fps->isRunning);
    EXPECT_FALSE(fps->IsInvoking("CheckFps"));
    EXPECT_EQ(engine::Screen::height(), 569);
    EXPECT_EQ(engine.log().Count(engine::LogType::Log), 1 + 8 * 2); // init, then a check and a resolution line each
    RunOneCheck();
    // Ten more seconds add no log line, which shows that the repeating check has really ended.
    EXPECT_EQ(engine.log().Count(engine::LogType::Log), 1 + 8 * 2);
}

TEST_F(FPSUpdateTest, AnAverageOf45OnTheFirstCheckStopsWithoutChange) {
    engine::QualitySettings::SetQualityLevel(3);
    engine::Screen::SetResolution(1080, 2400, false);
    fps->Init();
    fps->updateInterval = 1000.0f; // keep the ring as set here
    fps->samples.fill(45.0f);
    RunOneCheck();
    EXPECT_FALSE(fps->isRunning);
    EXPECT_FALSE(fps->IsInvoking("CheckFps"));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(engine::Screen::height(), 2400);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "CheckFps 45"));
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Log, "SetResolution"));
}

TEST_F(FPSUpdateTest, GoodRateNeedsAnAverageOfAtLeast45) {
    // Empty slots count as zero: four of 90 average exactly 45 and pass, four of 80 average 40 and
    // fail. A single 44.9 among 45s gives 44.9875, also too low.
    const std::pair<std::vector<float>, bool> cases[] = {
        {{45, 45, 45, 45, 45, 45, 45, 45}, true},
        {{90, 90, 90, 90, 0, 0, 0, 0}, true},
        {{80, 80, 80, 80, 0, 0, 0, 0}, false},
        {{44.9f, 45, 45, 45, 45, 45, 45, 45}, false},
    };
    for (const auto& [ring, good] : cases) {
        std::copy(ring.begin(), ring.end(), fps->samples.begin());
        EXPECT_EQ(fps->IsFpsGood(), good) << fps->GetFPS();
    }
}

TEST_F(FPSUpdateTest, ANewInitRestartsSamplingButKeepsTheRing) {
    fps->Init();
    engine.Step(17 * 3, kFrame);
    const auto ring = fps->samples;
    const float lastSample = fps->lastSampleTime;
    // Stops the monitor by hand, as a finished check would, so that the second Init has something
    // to restart.
    fps->isRunning = false;
    fps->CancelInvoke();

    fps->Init();
    EXPECT_TRUE(fps->isRunning);
    EXPECT_TRUE(fps->IsInvoking("CheckFps"));
    EXPECT_EQ(fps->sampleIndex, 0);
    EXPECT_EQ(fps->samples, ring);
    EXPECT_EQ(fps->lastSampleTime, lastSample);
}

TEST_F(FPSUpdateTest, IdleUntilInit) {
    engine.Step(kFramesPerCheck * 2, kFrame);
    EXPECT_EQ(fps->frameCount, 0);
    EXPECT_FLOAT_EQ(fps->GetFPS(), 0.0f);
    EXPECT_FALSE(fps->IsInvoking("CheckFps"));
}

} // namespace Game
