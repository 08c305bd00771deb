/*
 * Steps a TestEngine through simulated frames and checks how curves, the Animator state machine,
 * the Animation component, timeline signals and particle systems have advanced. engine.Step(n, dt)
 * runs n frames of dt seconds, so an expected value is the curve or timeline read at n * dt times
 * the speeds in force. The Animator tests share a fixture whose controller has an Open state that
 * hands over to a looping Idle state. The default-state, director and particle tests fill in a
 * component on an inactive object and then activate it, so its fields are set before it starts.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SignalReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

AnimationEvent EventAt(float time, std::string name) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(name);
    return event;
}

// Returns false for names other than the two it knows, so the caller can tell that the event was
// not handled. Time::time() is stored with each accepted event so that a test can check when it
// fired as well as how often.
class EventRecorder : public MonoBehaviour, public IAnimationEventHandler {
public:
    std::vector<std::pair<std::string, float>> calls;
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != "DropTiles" && event.functionName != "PlaySound") return false;
        calls.emplace_back(event.functionName, Time::time());
        return true;
    }
};

TEST(AnimationCurveTest, HermiteBetweenKeysConstantOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 1.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    EXPECT_NEAR(ease.Evaluate(1.0f), 5.0f, 1e-4f);
    // With flat tangents the curve is 3t^2 - 2t^3. At 0.5 s of 2 s, t is 0.25, so the value is 10
    // * 0.15625 = 1.5625, below the 2.5 of a straight line.
    EXPECT_NEAR(ease.Evaluate(0.5f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-4f);
    AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(0.5f), 0.0f);
    // Keys are kept in time order whatever order they are added in, so the key at time 0 comes
    // first although it was added last.
    AnimationCurve keys;
    keys.AddKey(1.0f, 4.0f);
    keys.AddKey(0.0f, 2.0f);
    EXPECT_FLOAT_EQ(keys.keys().front().value, 2.0f);
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        auto open = std::make_shared<AnimationClip>();
        open->name = "open";
        open->length = 2.0f;
        open->curves.push_back({"", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 2, 10)});
        // A float curve drives an on/off property here. It gives 0.4 at 1.0 s, where the lid is
        // expected to be off, and 0.6 at 1.5 s, where it is expected to be on.
        open->curves.push_back({"Lid", AnimatedProperty::Active, AnimationCurve::Linear(0, 0, 2, 0.8f)});
        open->events.push_back(EventAt(1.5f, "DropTiles"));
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "idle";
        idle->length = 1.0f;
        idle->loop = true;
        idle->events.push_back(EventAt(0.5f, "PlaySound"));
        auto controller = std::make_shared<AnimatorController>();
        // Open runs at 1.0 times the OpenSpeed parameter and goes on to Idle when its clip ends.
        controller->states = {{"Open", open, 1.0f, "OpenSpeed", "Idle"}, {"Idle", idle, 1.0f, "", ""}};
        controller->parameters["OpenSpeed"] = 1.0f;
        controller->defaultState = "Idle";
        this->controller = controller;
        lid = GameObject::Create("Lid", object->transform());
        // The lid starts inactive, so a later true from activeSelf comes from the Active curve.
        lid->SetActive(false);
        recorder = object->AddComponent<EventRecorder>();
        animator = object->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
    }
    // Members are initialised in declaration order and before the constructor body, so the engine
    // exists when GameObject::Create runs and object is ready for the body to use.
    testing::TestEngine engine;
    GameObject* object = GameObject::Create("Bag");
    GameObject* lid = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
    AnimatorControllerPtr controller;
};

TEST_F(AnimatorTest, PlayRunsCurvesEventsAndHandsOverAtTheEnd) {
    animator->Play("Open");
    engine.Step(10, 0.1f);
    EXPECT_NEAR(object->transform()->localPosition().x, 5.0f, 1e-3f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_FALSE(lid->activeSelf());
    // The fifteenth frame ends at 1.5 s, right on the event's time, and the event must have fired
    // exactly once by then.
    engine.Step(5, 0.1f);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].first, "DropTiles");
    EXPECT_NEAR(recorder->calls[0].second, 1.5f, 1e-3f);
    EXPECT_TRUE(lid->activeSelf());
    engine.Step(6, 0.1f);
    // At 2.1 s the 2 s clip is over. Idle has no position curve, so x keeps the last value Open
    // wrote.
    EXPECT_NEAR(object->transform()->localPosition().x, 10.0f, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, SpeedParameterScalesAndReversesTheState) {
    // The third argument is a normalised start time: 0.5 begins 1 s into the 2 s clip. At speed 2,
    // 0.2 s of frames adds 0.4 s of clip, or 0.2 normalised, giving 0.7.
    animator->Play("Open", 0, 0.5f);
    animator->SetFloat("OpenSpeed", 2.0f);
    engine.Step(2, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);
    animator->SetFloat("OpenSpeed", -2.0f);
    // 0.8 s at speed -2 takes off 1.6 s of clip, or 0.8 normalised, ending near -0.1. The time is
    // not clamped at 0, but the curve holds its first key's value, so x rests at 0.
    engine.Step(8, 0.1f);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(object->transform()->localPosition().x, 0.0f, 1e-4f);
    // The animator's speed multiplies the state's, so 0 freezes the time while OpenSpeed is still
    // -2.
    animator->speed = 0.0f;
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    engine.Step(3, 0.1f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventEveryLoopAndDefaultStatePlays) {
    GameObject* other = GameObject::Create("Other");
    auto* otherRecorder = other->AddComponent<EventRecorder>();
    other->SetActive(false);
    auto* otherAnimator = other->AddComponent<Animator>();
    otherAnimator->runtimeAnimatorController = controller;
    other->SetActive(true);
    engine.Step(26, 0.1f);
    EXPECT_TRUE(otherAnimator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(otherRecorder->calls.size(), 3u); // at 0.5, 1.5 and 2.5 s
}

TEST_F(AnimatorTest, UnknownStateWarnsAndKeepsTheCurrentOne) {
    animator->Play("Open");
    // A failed Play logs a warning with the name in it and leaves the earlier state in place.
    animator->Play("Missing");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
    EXPECT_TRUE(engine.log().Contains(LogType::Warning, "Missing"));
}

TEST(AnimationComponentTest, StatesPlayAtTheirSpeed) {
    testing::TestEngine engine;
    GameObject* object = GameObject::Create("Legacy");
    auto* group = object->AddComponent<ui::CanvasGroup>();
    auto fade = std::make_shared<AnimationClip>();
    fade->length = 1.0f;
    fade->curves.push_back({"", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 1, 1, 0)});
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(fade, "fade");
    ASSERT_TRUE(animation->Play("fade"));
    (*animation)["fade"]->speed = 2.0f;
    // The speed was changed after Play and still counts: 0.2 s at speed 2 is 0.4 s of clip, so
    // alpha falls from 1 to 0.6. Four more frames bring the clip time to 1.2, past its length, and
    // playback stops.
    engine.Step(2, 0.1f);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
    engine.Step(4, 0.1f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play("none"));
}

TEST(PlayableDirectorTest, SignalsAtTheirTimesAndSkippingSendsNothing) {
    testing::TestEngine engine;
    GameObject* object = GameObject::Create("Timeline");
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->duration = 2.0f;
    timeline->marks = {{0.5f, "BoxShow"}, {1.5f, "BoxShowFinish"}};
    std::vector<std::pair<std::string, float>> got;
    auto* receiver = object->AddComponent<SignalReceiver>();
    receiver->AddReaction("BoxShow", [&] { got.emplace_back("BoxShow", Time::time()); });
    receiver->AddReaction("BoxShowFinish", [&] { got.emplace_back("BoxShowFinish", Time::time()); });
    bool stopped = false;
    object->SetActive(false);
    auto* director = object->AddComponent<PlayableDirector>();
    director->playableAsset = timeline;
    director->stopped = [&] { stopped = true; };
    object->SetActive(true);
    engine.Step(10, 0.1f);
    ASSERT_EQ(got.size(), 1u);
    // The signal goes out in the frame that reaches or passes its mark, so it may come up to one
    // 0.1 s frame late, for instance when the summed float steps land just under 0.5.
    EXPECT_GE(got[0].second, 0.5f - 1e-4f);
    EXPECT_LE(got[0].second, 0.6f + 1e-4f);
    // Jumps from about 1.0 to 1.99, over the mark at 1.5. The next frame runs on from 1.99 past
    // the end, so BoxShowFinish is not sent, while stopped is still called.
    director->SetTime(director->duration() - 0.01);
    engine.Step(1, 0.1f);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(director->state(), PlayState::Paused);
}

TEST(ParticleSystemTest, DelayDurationLifetimeAndSpeed) {
    testing::TestEngine engine;
    GameObject* object = GameObject::Create("Effect");
    object->SetActive(false);
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->loop = false;
    particles->duration = 1.0f;
    particles->startLifetime = 0.5f;
    particles->startDelay = 0.5f;
    particles->simulationSpeed = 2.0f;
    object->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    engine.Step(2, 0.1f); // 0.4 s of simulation, still in the delay
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);
    engine.Step(6, 0.1f); // 1.6 s: emission ended at 1.5
    EXPECT_FALSE(particles->isEmitting());
    // Emission runs from 0.5 to 1.5 s of simulated time, but a particle born near 1.5 lives until
    // about 2.0, so the system outlasts its emission. Three more frames reach 2.2, when the last
    // particle is gone.
    EXPECT_TRUE(particles->IsAlive());
    engine.Step(3, 0.1f);
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_FALSE(particles->isPlaying());
    particles->Play();
    engine.Step(5, 0.1f);
    // Simulated time is 1.0 s here, in the middle of emission. Clearing ends the system at once,
    // whereas the natural end above let particles live out their lifetime.
    particles->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_TRUE(particles->isStopped());
}

} // namespace
} // namespace engine
