/*
 * Builds tweens on transforms, UI components and plain values, steps a TestEngine forward and
 * compares the result with the value worked out by hand for that moment. engine.Step(n, dt) runs n
 * frames of dt seconds, which move the active tweens on. Linear easing is set wherever a
 * mid-flight value is checked, apart from the punch test, so progress is simply elapsed time over
 * duration. Tweens are found again by their target, which is how Kill, Pause and Play act on
 * several at once.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

// Suits values that a tween has finished with or not yet touched. Many mid-flight checks use a
// wider margin, because the elapsed time is a sum of rounded 0.1f steps.
constexpr float kEps = 1e-4f;

// Declaration order matters: engine is initialised before the object is created, and t is read
// from object.
class TweenTest : public ::testing::Test {
protected:
    testing::TestEngine engine;
    GameObject* object = GameObject::Create("Tweened");
    Transform* t = object->transform();
};

// The table pins exact ends as well as midpoints. InExpo is 2^(10(t - 1)), which gives 0.03125 at
// 0.5 but about 0.001 at 0, so the expected 0 needs its own case. The Back eases overshoot: InBack
// dips to -0.0877 at 0.5 and OutBack mirrors it at 1.0877.
TEST(EaseTest, KnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InExpo, 0.0f, 0.0f},        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 1.0f, 1.0f},        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    for (Ease e : {Ease::InQuad, Ease::OutCubic, Ease::InOutExpo, Ease::InOutBack, Ease::OutSine}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, kEps);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, kEps);
    }
}

TEST_F(TweenTest, MoveRunsItsDurationAfterTheDelayAndCompletesOnce) {
    int completes = 0;
    auto tween = Move(t, {10, 0, 0}, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completes; });
    engine.Step(5, 0.1f); // delay over
    EXPECT_NEAR(t->position().x, 0.0f, kEps);
    engine.Step(5, 0.1f);
    EXPECT_NEAR(t->position().x, 5.0f, 1e-3f);
    // The move ends at 1.5 s, delay included, and this reaches 1.6 s. The extra frame would show a
    // second OnComplete call or a move past the target.
    engine.Step(6, 0.1f);
    EXPECT_NEAR(t->position().x, 10.0f, kEps);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    LocalMove(t, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear).SetDelay(0.2f);
    engine.Step(1, 0.1f);
    // The object is moved while the delay still runs. Had the start value been read at creation, x
    // would reach 4 * 0.6 = 2.4 instead of 3.2.
    t->SetLocalPosition({2, 0, 0});
    engine.Step(7, 0.1f); // started at 0.2 s from 2, then 0.6 s towards 4
    EXPECT_NEAR(t->localPosition().x, 3.2f, 1e-3f);
}

// Halfway through the second loop, Restart is at 5 on its way up, Yoyo at 5 on its way back, and
// Incremental at 10 + 5 = 15 because each loop starts where the last one ended. Yoyo with two
// loops therefore finishes at its start. OnStepComplete counts the final loop too, hence 2 steps.
TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf;
        float atEnd;
    } cases[] = {{LoopType::Restart, 5.0f, 10.0f}, {LoopType::Yoyo, 5.0f, 0.0f}, {LoopType::Incremental, 15.0f, 20.0f}};
    for (const Case& c : cases) {
        // Each case needs a fresh start at 0, because the tween of the case before left the object
        // at its own end value.
        t->SetPosition({0, 0, 0});
        int steps = 0;
        auto tween = Move(t, {10, 0, 0}, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        engine.Step(15, 0.1f);
        EXPECT_NEAR(t->position().x, c.afterOneAndAHalf, 1e-3f) << static_cast<int>(c.type);
        engine.Step(6, 0.1f);
        EXPECT_NEAR(t->position().x, c.atEnd, 1e-3f) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    auto tween = LocalMoveAxis(t, 0, 200.0f, 1.5f);
    tween->SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { completed = true; });
    engine.Step(100, 0.1f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_NEAR(t->localPosition().x, 200.0f * (10.0f - 9.0f) / 1.5f, 0.05f); // 10 s = 6 loops + 1 s
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScale) {
    GameObject* other = GameObject::Create("Other");
    // SetUpdate(true) makes this tween run on unscaled time, so it covers 0.5 s while the other,
    // at time scale 0, stays at its start.
    Move(t, {1, 0, 0}, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    Move(other->transform(), {1, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    engine.Step(5, 0.1f);
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(other->transform()->position().x, 0.0f, kEps);
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutCallbacks) {
    bool called = false;
    auto tween = Move(t, {1, 0, 0}, 1.0f);
    tween->OnComplete([&] { called = true; }).OnKill([&] { called = true; }).OnUpdate([&] { called = true; });
    // When the target is destroyed the tween is dropped silently: not even OnKill runs, and the
    // manager's count falls to 0.
    Object::DestroyImmediate(object);
    engine.Step(100, 0.1f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenTest, KillPauseAndPlayByTarget) {
    GameObject* other = GameObject::Create("Other");
    bool completed = false;
    Move(t, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Scale(t, 2.0f, 1.0f)->OnComplete([&] { completed = true; });
    auto kept = Move(other->transform(), {10, 0, 0}, 1.0f);
    kept->SetEase(Ease::Linear);
    engine.Step(2, 0.1f);
    // The returned number is how many tweens on the target were affected, here the move and the
    // scale. The tween on the other object keeps running.
    EXPECT_EQ(Pause(t), 2);
    engine.Step(2, 0.1f);
    EXPECT_NEAR(t->position().x, 2.0f, 1e-3f);
    EXPECT_EQ(Play(t), 2);
    // The pause took 0.2 s but added no progress, so one more frame leads from 2 to 3.
    engine.Step(1, 0.1f);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
    // Kill without the complete flag leaves x where it is and does not call OnComplete.
    EXPECT_EQ(Kill(t), 2);
    engine.Step(10, 0.1f);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(other->transform()->position().x, 10.0f, kEps);
    EXPECT_FALSE(TweenManager::IsTweening(t));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    Move(t, {10, 0, 0}, 1.0f)->OnComplete([&] { completed = true; });
    engine.Step(1, 0.1f);
    // With true, Kill first takes the tween to its end value and calls OnComplete, although only
    // 0.1 s of the 1 s has run.
    Kill(t, true);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(t->position().x, 10.0f, kEps);
}

TEST_F(TweenTest, SequenceAppendsJoinsAndCallsBack) {
    GameObject* other = GameObject::Create("Other");
    std::vector<std::string> calls;
    auto sequence = MakeSequence();
    auto first = Move(t, {1, 0, 0}, 1.0f);
    first->SetEase(Ease::Linear);
    auto second = Move(t, {1, 2, 0}, 1.0f);
    second->SetEase(Ease::Linear);
    auto joined = Scale(other->transform(), 3.0f, 0.5f);
    joined->SetEase(Ease::Linear);
    // Append places a tween after what is already there, while Join starts it together with the
    // last appended tween. So joined runs from 1.0 to 1.5 s beside second, and the total stays 1 +
    // 1 = 2 s.
    sequence->Append(first).AppendCallback([&] { calls.push_back("middle"); }).Append(second).Join(joined);
    sequence->OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
    engine.Step(5, 0.1f);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    // second targets the same transform but must not write to it before its turn, so y is still 0.
    EXPECT_NEAR(t->position().y, 0.0f, kEps);
    engine.Step(10, 0.1f); // 1.5 s: second from (1,0,0) halfway, joined done
    EXPECT_NEAR(t->position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(other->transform()->localScale().x, 3.0f, kEps);
    EXPECT_EQ(calls, std::vector<std::string>({"middle"}));
    engine.Step(6, 0.1f);
    EXPECT_NEAR(t->position().y, 2.0f, kEps);
    EXPECT_EQ(calls, std::vector<std::string>({"middle", "done"}));
}

TEST_F(TweenTest, RestartingSequenceRewindsItsChildren) {
    auto sequence = MakeSequence();
    auto move = LocalMoveAxis(t, 1, 20.0f, 1.0f);
    move->SetEase(Ease::Linear);
    int callbacks = 0;
    sequence->Append(move).AppendCallback([&] { ++callbacks; });
    // Each loop replays the child from its own start. At 1.5 s the move is halfway through its
    // second run at y = 10, where a child that was not rewound would stay at 20. The callback sits
    // at the very end of the loop and still fires once per loop, 3 times in all.
    sequence->SetLoops(3);
    engine.Step(15, 0.1f);
    EXPECT_NEAR(t->localPosition().y, 10.0f, 1e-3f);
    EXPECT_EQ(callbacks, 1);
    engine.Step(20, 0.1f);
    EXPECT_NEAR(t->localPosition().y, 20.0f, kEps);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(TweenTest, RotateModes) {
    LocalRotate(t, {0, 270, 0}, 1.0f, RotateMode::Fast)->SetEase(Ease::Linear);
    engine.Step(5, 0.1f); // shortest way: -90 degrees, halfway at -45 = 315
    EXPECT_NEAR(t->localEulerAngles().y, 315.0f, 0.05f);
    // The old tween is removed before the angles are reset, as it would otherwise go on writing to
    // the same rotation.
    Kill(t);
    t->SetLocalEulerAngles({0, 0, 0});
    // -360 is the same orientation as 0, so a shortest-way rotation would not move at all.
    // FastBeyond360 keeps the full turn, which leaves the up vector pointing down at the halfway
    // point.
    LocalRotate(t, {-360, 0, 0}, 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    engine.Step(5, 0.1f); // half a full turn about x
    const Vector3 up = t->up();
    EXPECT_NEAR(up.y, -1.0f, 1e-3f);
    Kill(t, true);
    t->SetLocalEulerAngles({0, 10, 0});
    // SetRelative adds the target to the starting angle: 10 + 90 = 100.
    LocalRotate(t, {0, 90, 0}, 1.0f)->SetRelative().SetEase(Ease::Linear);
    engine.Step(11, 0.1f);
    EXPECT_NEAR(t->localEulerAngles().y, 100.0f, 0.05f);
}

TEST_F(TweenTest, PunchReturnsToTheStart) {
    t->SetLocalScale({1, 1, 1});
    PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 4);
    // One eighth of the duration with 4 as the last argument gives sin(4 * pi * 0.125) = 1, faded
    // by 1 - 0.125 = 0.875. The scale is then 1 + 0.5 * 0.875 = 1.4375.
    engine.Step(1, 0.125f); // sin(pi/2) * 0.875
    EXPECT_NEAR(t->localScale().x, 1.0f + 0.5f * 0.875f, 1e-3f);
    engine.Step(8, 0.125f);
    EXPECT_NEAR(t->localScale().x, 1.0f, kEps);
}

TEST_F(TweenTest, PathsLinearAndCatmullRom) {
    // The object's current position is the first point of the path, so two waypoints make two
    // segments of length 1. Progress follows length along the path.
    auto linear = Path(t, {{1, 0, 0}, {1, 1, 0}}, 1.0f, PathType::Linear);
    linear->SetEase(Ease::Linear);
    engine.Step(5, 0.1f); // half of the 2-unit path: the corner
    EXPECT_NEAR(t->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(t->position().y, 0.0f, 1e-3f);
    engine.Step(6, 0.1f);
    EXPECT_NEAR(t->position().y, 1.0f, kEps);

    GameObject* other = GameObject::Create("Curve");
    auto curve = Path(other->transform(), {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom);
    curve->SetEase(Ease::Linear);
    engine.Step(5, 0.1f); // symmetric curve: the middle waypoint at half length
    EXPECT_NEAR(other->transform()->position().x, 1.0f, 0.02f);
    EXPECT_NEAR(other->transform()->position().y, 1.0f, 0.02f);
    engine.Step(6, 0.1f);
    EXPECT_NEAR(other->transform()->position().x, 2.0f, kEps);
}

TEST_F(TweenTest, UiTweens) {
    GameObject* ui = GameObject::Create("UI");
    auto* rect = ui->AddComponent<RectTransform>();
    auto* image = ui->AddComponent<ui::Image>();
    auto* group = ui->AddComponent<ui::CanvasGroup>();
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<ui::Text>();
    image->color = Color(1, 0, 0, 1);
    image->SetFillAmount(1.0f);
    AnchorPos(rect, {100, 50}, 1.0f)->SetEase(Ease::Linear);
    Fade(image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    // The group's alpha starts at 1, so halfway to 0.5 it is 0.75.
    Fade(group, 0.5f, 1.0f)->SetEase(Ease::Linear);
    FillAmount(image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    text->SetText("abcd");
    TextTo(text, "<b>WXYZ</b>", 1.0f)->SetEase(Ease::Linear);
    engine.Step(5, 0.1f);
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3f);
    // Fade changes only the alpha, so red keeps its value.
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
    // Tags are copied whole and do not count as characters. Half of the four visible letters are
    // replaced, giving WX, and the rest of the old text, cd, stays until its turn.
    EXPECT_EQ(text->text(), "<b>WXcd");
    engine.Step(6, 0.1f);
    EXPECT_EQ(text->text(), "<b>WXYZ</b>");
    // The earlier fade ended at 1.0 s, so only this tween writes the image's color now.
    ColorTo(image, Color(0, 0, 1, 1), 1.0f)->SetEase(Ease::Linear);
    engine.Step(5, 0.1f);
    EXPECT_NEAR(image->color.b, 0.5f, 1e-3f);
}

// The tween reads its start through the getter and writes through the setter, so it can drive a
// plain variable. Snapping rounds what is written, not the progress: 0.3 s gives 3, and 0.36 s
// gives 3.6 before rounding.
TEST_F(TweenTest, GenericGetterSetterWithSnapping) {
    float value = 0.0f;
    auto tween = To<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f);
    tween->SetSnapping().SetEase(Ease::Linear);
    engine.Step(3, 0.1f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    engine.Step(1, 0.06f);
    EXPECT_FLOAT_EQ(value, 4.0f); // 3.6 rounds to 4
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartNextFrame) {
    Move(t, {1, 0, 0}, 0.1f)->OnComplete([this] { Move(t, {1, 5, 0}, 1.0f)->SetEase(Ease::Linear); });
    engine.Step(1, 0.1f);
    EXPECT_NEAR(t->position().y, 0.0f, kEps);
    // The new tween gets exactly these two frames, 0.5 s, so y is 5 * 0.5 = 2.5. Had it also run
    // in the frame that created it, y would be 3.
    engine.Step(2, 0.25f);
    EXPECT_NEAR(t->position().y, 2.5f, 1e-3f);
}

TEST_F(TweenTest, KillCallbacksThatStartTweensOnTheSameTargetKillOnlyTheOldOnes) {
    for (int i = 0; i < 3; ++i)
        Move(t, {1, 0, 0}, 1.0f)->OnKill([this] {
            for (int j = 0; j < 20; ++j) Scale(t, 2.0f, 1.0f); // grows the list while it is walked
        });
    // Only the three moves that existed when Kill was called are killed and counted. Their
    // callbacks add 3 * 20 = 60 scale tweens on the same target, and all of them must survive the
    // walk.
    EXPECT_EQ(Kill(t), 3);
    EXPECT_EQ(TweenManager::Count(), 60);
    EXPECT_TRUE(TweenManager::IsTweening(t));
}

} // namespace
} // namespace engine::tween
