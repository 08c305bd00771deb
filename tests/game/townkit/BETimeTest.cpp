/*
 * Checks that the game clock adds paused time and time since the last run to a single frame.
 */
#include "game/townkit/BETime.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace BE {
namespace {

TEST(BETimeTest, PausesAndTimeAwayLengthenTheNextFrameOnce) {
    engine::testing::TestEngine harness;
    engine::GameObject::Create("Clock")->AddComponent<BETime>();
    harness.Step(1, 0.02f);
    EXPECT_FLOAT_EQ(BETime::deltaTime, 0.02f);
    engine::Engine::SetApplicationPause(true);
    harness.AdvanceClockSeconds(10.0);
    engine::Engine::SetApplicationPause(false);
    BETime::timeAfterLastRun = 3600.0;
    harness.Step(1, 0.02f);
    // 3600 away + 10 paused + 0.02 for the frame itself; the next step shows that both extras are
    // used up.
    EXPECT_NEAR(BETime::deltaTime, 3610.02f, 1e-3f);
    harness.Step(1, 0.02f);
    EXPECT_FLOAT_EQ(BETime::deltaTime, 0.02f);
}

} // namespace
} // namespace BE
