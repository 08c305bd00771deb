/*
 * Checks the tween component: its easing curves as a plain function of t, and its life on an
 * object. The static starters attach a tween and return it, so options such as method, delay or
 * loop style are set before the next engine step. A finished tween removes itself from its object,
 * so the returned pointer must not be used after that.
 */
#include "game/townkit/BETween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace BE {
namespace {

using engine::Vector3;

TEST(BETweenCurveTest, CurvesAtTheirKeyPoints) {
    struct Case {
        TweenMethod method;
        float t, expected;
    };
    // The plain eases are cubic: easeIn(0.5) = 0.125, and easeOut mirrors it as 1 - 0.125.
    // easeInOut joins two half-size curves, so at 0.25 it is 0.125 / 2 = 0.0625. The back curves
    // leave the range 0 to 1 on the way: easeOutBack(0.7) = 1 - easeInBack(0.3) = 1.0802. An
    // unknown method gives 0.
    for (const Case& each :
         {Case{TweenMethod::linear, 0.3f, 0.3f}, Case{TweenMethod::easeIn, 0.5f, 0.125f},
          Case{TweenMethod::easeOut, 0.5f, 0.875f}, Case{TweenMethod::easeInOut, 0.25f, 0.0625f},
          Case{TweenMethod::easeInOut, 0.75f, 0.9375f}, Case{TweenMethod::easeOutIn, 0.25f, 0.4375f},
          Case{TweenMethod::easeOutIn, 0.75f, 0.5625f}, Case{TweenMethod::easeInBack, 1.0f, 1.0f},
          Case{TweenMethod::easeInBack, 0.3f, -0.0802f}, Case{TweenMethod::easeOutBack, 0.0f, 0.0f},
          Case{TweenMethod::easeOutBack, 0.7f, 1.0802f}, Case{static_cast<TweenMethod>(9), 0.5f, 0.0f}}) {
        EXPECT_NEAR(BETween::Curve(each.method, each.t), each.expected, 1e-4f)
            << static_cast<int>(each.method) << " " << each.t;
    }
}

class BETweenTest : public ::testing::Test {
protected:
    engine::testing::TestEngine harness;
    engine::GameObject* object = engine::GameObject::Create("Dialog");
};

TEST_F(BETweenTest, EaseOutBackScaleOvershootsThenEndsExactlyOnTheTarget) {
    BETween* tween = BETween::scale(object, 0.2f, Vector3(0.7f), Vector3(1.0f));
    tween->method = TweenMethod::easeOutBack;
    bool finished = false;
    tween->onFinish = [&] { finished = true; };
    float largest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        harness.Step(1, 0.02f);
        // The overshoot happens on the way, so the peak is sampled after each step; the end value
        // would not show it.
        largest = std::max(largest, object->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(object->GetComponent<BETween>(), nullptr);
}

TEST_F(BETweenTest, DelayedTweenAppliesItsStartOnlyAfterTheDelay) {
    object->transform()->SetLocalPosition(Vector3(5.0f));
    BETween* tween = BETween::position(object, 0.01f, Vector3(0.0f), Vector3(1.0f));
    tween->delay = 0.3f;
    harness.StepSeconds(0.28, 0.02f);
    // At 0.28 s the delay still runs, so the tween's start value 0 must not have replaced the
    // object's own 5.
    EXPECT_EQ(object->transform()->localPosition(), Vector3(5.0f));
    harness.StepSeconds(0.1, 0.02f);
    EXPECT_EQ(object->transform()->localPosition(), Vector3(1.0f));
}

TEST_F(BETweenTest, OneLoopEndsOnToForNormalAndOnFromForPingpong) {
    struct Case {
        LoopStyle style;
        float end;
    };
    // One pingpong loop includes the way back, so it ends at -1, where it began. The object can
    // serve both cases because the first tween has removed itself by then.
    for (const Case& each : {Case{LoopStyle::normal, 2.0f}, Case{LoopStyle::pingpong, -1.0f}}) {
        BETween* tween = BETween::position(object, 0.1f, Vector3(-1.0f), Vector3(2.0f));
        tween->loopStyle = each.style;
        harness.StepSeconds(0.5, 0.02f);
        EXPECT_EQ(object->GetComponent<BETween>(), nullptr) << static_cast<int>(each.style);
        EXPECT_FLOAT_EQ(object->transform()->localPosition().x, each.end) << static_cast<int>(each.style);
    }
}

TEST_F(BETweenTest, RealTimeTweenRunsWhileTheGameIsPausedUnlessTold) {
    engine::Time::SetTimeScale(0.0f);
    BETween::alpha(object, 0.1f, 0.0f, 1.0f);
    auto* scaled = engine::GameObject::Create("Scaled");
    // At time scale 0 scaled time stands still, so this tween stays at its start, while the alpha
    // tween keeps its default of real time and ends.
    BETween::position(scaled, 0.1f, Vector3(0.0f), Vector3(1.0f))->ignoreTimeScale = false;
    harness.StepSeconds(0.3, 0.02f);
    EXPECT_EQ(object->GetComponent<BETween>(), nullptr);
    EXPECT_NE(scaled->GetComponent<BETween>(), nullptr);
    EXPECT_FLOAT_EQ(scaled->transform()->localPosition().x, 0.0f);
}

TEST_F(BETweenTest, LoopCountZeroNeverFinishesAndEnableHidesAtTheEnd) {
    BETween* endless = BETween::position(object, 0.05f, Vector3(0.0f), Vector3(1.0f));
    // 0 means without end: after 0.56 s, more than eleven durations of 0.05 s, the component is
    // still there.
    endless->loopCount = 0;
    auto* hidden = engine::GameObject::Create("Hidden");
    BETween::enable(hidden, 0.1f, false);
    harness.StepSeconds(0.06, 0.02f);
    EXPECT_TRUE(hidden->activeSelf());
    harness.StepSeconds(0.5, 0.02f);
    EXPECT_NE(object->GetComponent<BETween>(), nullptr);
    EXPECT_FALSE(hidden->activeSelf());
}

} // namespace
} // namespace BE
