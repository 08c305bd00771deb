/*
 * Drives the engine frame by frame through TestEngine::Step and checks the order and timing of
 * what runs. Behaviours, systems, coroutines and callbacks append labels to one global journal,
 * which the tests compare with an expected sequence. The journal is emptied in SetUp, and often
 * again after a warm-up step so that only the frame of interest is recorded. Time comes from the
 * step length passed to Step, so the expected numbers are exact and don't depend on the machine's
 * speed.
 */
#include "engine/core/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Engine;
using engine::FramePhase;
using engine::GameObject;
using Journal = std::vector<std::string>;

// Global because behaviours are created by the engine through AddComponent<T>() and get no
// reference to the fixture.
Journal journal;

// Records each message it receives, so its overrides also define which labels can turn up in the
// expected journals.
class Probe : public engine::MonoBehaviour {
public:
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void OnApplicationPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { journal.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { journal.push_back("quit"); }

protected:
    void Start() override { journal.push_back("Start"); }
    void OnDestroy() override { journal.push_back("OnDestroy"); }
};

// The wait is taken by value so that it lives in the coroutine frame, and is moved into co_await.
// The label is kept as a bare pointer across the suspension, so callers must pass text that
// outlives it, such as a literal.
engine::Routine Resumed(const char* label, engine::RoutineWait wait) {
    co_await std::move(wait);
    journal.push_back(label);
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Systems are registered through static Engine functions, so each id collected by the test is
    // removed here, while engine_ still exists.
    void TearDown() override {
        for (auto id : systems_) Engine::RemoveSystem(id);
    }
    // The label serves as both system name and journal entry. The lambda copies only the pointer,
    // hence literals again.
    void Track(FramePhase phase, const char* label) {
        systems_.push_back(Engine::AddSystem(phase, label, [label] { journal.push_back(label); }));
    }
    engine::testing::TestEngine engine_;
    std::vector<Engine::SystemId> systems_;
};

TEST_F(EngineTest, OneFrameRunsEveryPhaseInOrder) {
    Track(FramePhase::Input, "input");
    Track(FramePhase::FixedStep, "physics");
    Track(FramePhase::AfterUpdate, "tweens");
    Track(FramePhase::Render, "render");
    Track(FramePhase::AsyncCompletion, "web");
    engine::SceneManager::Register("Next", [](engine::Scene&) { journal.push_back("scene built"); });

    GameObject* object = GameObject::Create("probe");
    auto* probe = object->AddComponent<Probe>();
    // A warm-up frame gets Start out of the way; otherwise it would show up in the sequence
    // checked below.
    engine_.Step(1, 0.02f);
    journal.clear();
    probe->StartCoroutine(Resumed("routine", engine::NextFrame()));
    probe->StartCoroutine(Resumed("end of frame", engine::WaitForEndOfFrame()));
    probe->Invoke("call", 0.0f, [] { journal.push_back("invoke"); });
    // The destruction is only queued: the object still gets its FixedUpdate, Update and LateUpdate
    // in the next frame, and OnDestroy follows the end-of-frame coroutine.
    engine::Destroy(object);
    engine::SceneManager::LoadSceneAsync("Next", engine::LoadSceneMode::Additive);

    // A step of 0.02 s is one fixed interval, so FixedUpdate and the physics system appear exactly
    // once.
    engine_.Step(1, 0.02f);
    EXPECT_EQ(journal, (Journal{"input", "FixedUpdate", "physics", "Update", "routine", "invoke", "tweens",
                                "LateUpdate", "render", "end of frame", "OnDestroy", "scene built", "web"}));
}

TEST_F(EngineTest, SystemsChangedWhileTheirPhaseRunsTakeEffectAtOnceForRemovalsAndNextFrameForAdditions) {
    Engine::SystemId later = 0, self = 0;
    // The lambda captures both ids by reference because neither is known yet when it is built; it
    // first runs in Step, after both assignments.
    self = Engine::AddSystem(FramePhase::Render, "once", [&] {
        journal.push_back("once");
        Engine::RemoveSystem(self);
        Engine::RemoveSystem(later);
        // The new system is added with order -1 and still waits for the next frame, while "later",
        // with order 5, is removed before its turn and never runs. Storing the id lets TearDown
        // remove the system.
        systems_.push_back(Engine::AddSystem(
            FramePhase::Render, "added", [] { journal.push_back("added"); }, -1));
    });
    later = Engine::AddSystem(
        FramePhase::Render, "later", [] { journal.push_back("later"); }, 5);
    engine_.Step();
    EXPECT_EQ(journal, (Journal{"once"}));
    engine_.Step();
    EXPECT_EQ(journal, (Journal{"once", "added"}));
}

TEST_F(EngineTest, FixedStepsRunAtFiftyHertzOfScaledTime) {
    GameObject::Create("probe")->AddComponent<Probe>();
    Track(FramePhase::FixedStep, "physics");
    engine_.Step(1, 0.1f);
    // At fifty steps a second each interval is 0.02 s, so a frame of 0.1 s holds five.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "physics"), 5);
    journal.clear();
    engine::Time::SetTimeScale(0.0f);
    engine_.Step(3, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "physics"), 0);
}

TEST_F(EngineTest, TimeAdvancesScaledAndUnscaledClocks) {
    engine::Time::SetTimeScale(0.5f);
    // Each frame adds 0.25 s unscaled and 0.25 * 0.5 = 0.125 s scaled, so four frames give 1.0 and
    // 0.5. The real-time clock follows the given step as well, not the wall clock.
    engine_.Step(4, 0.25f);
    EXPECT_EQ(engine::Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 1.0f);
}

TEST_F(EngineTest, ApplicationEventsReachEnabledBehaviours) {
    GameObject::Create("probe")->AddComponent<Probe>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Probe>();
    off->SetActive(false);
    engine_.Step();
    journal.clear();
    Engine::SetApplicationPause(true);
    // Repeating the current state sends nothing, so one "pause" is expected.
    Engine::SetApplicationPause(true);
    engine::Application::SetFocused(false);
    // Pausing is delivered inside the call, but a focus change set through Application waits for
    // the next frame. The inactive probe gets neither, or its labels would double up.
    EXPECT_EQ(journal, (Journal{"pause"}));
    engine_.Step();
    ASSERT_GE(journal.size(), 2u);
    // Entry 0 is still the earlier "pause"; "blur" comes next, ahead of the frame's own messages.
    EXPECT_EQ(journal[1], "blur");
    journal.clear();
    Engine::NotifyQuit();
    Engine::NotifyQuit();
    EXPECT_EQ(journal, (Journal{"quit"}));
}

// Overrides only LateUpdate and the application events; the other messages stop reaching it
// after their base versions ran once, the overridden ones keep coming after a re-enable.
class LateOnly : public engine::MonoBehaviour {
public:
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void OnApplicationPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
};

class LateOnlyChild : public LateOnly {
public:
    void Update() override { journal.push_back("Update"); }
};

TEST_F(EngineTest, MessagesAStepDoesNotOverrideStopWhileTheOthersAndApplicationEventsGoOn) {
    auto* late = GameObject::Create("late")->AddComponent<LateOnly>();
    GameObject::Create("child")->AddComponent<LateOnlyChild>();
    // Gives the base versions of the messages that aren't overridden a chance to run, after which
    // the engine stops sending them.
    engine_.Step(3);
    journal.clear();
    late->SetEnabled(false);
    late->SetEnabled(true);
    engine_.Step();
    // One Update from the child, then a LateUpdate from each object; the child also inherits that
    // override from LateOnly.
    EXPECT_EQ(journal, (Journal{"Update", "LateUpdate", "LateUpdate"}));
    journal.clear();
    Engine::SetApplicationPause(true);
    EXPECT_EQ(journal, (Journal{"pause", "pause"}));
}

TEST_F(EngineTest, WorkQueuedFromAnotherThreadRunsOnTheMainThreadAtFrameEnd) {
    auto operation = std::make_shared<engine::AsyncOperation>();
    const auto mainThread = std::this_thread::get_id();
    bool onMain = false;
    std::thread worker([&] {
        Engine::RunOnMainThread([&] {
            onMain = std::this_thread::get_id() == mainThread;
            operation->Complete();
        });
    });
    // Joining first proves that the work was queued by the time isDone is checked, so a false
    // result means it is waiting for the frame and not that the thread is slow. The captured
    // locals outlive the Step that runs the work.
    worker.join();
    EXPECT_FALSE(operation->isDone());
    engine_.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(onMain);
}

TEST_F(EngineTest, DelayedDestroyWaitsForScaledTime) {
    GameObject* object = GameObject::Create("timed");
    engine::Ref<GameObject> ref = object;
    engine::Destroy(object, 0.5f);
    // Four steps reach 0.4 s, short of the 0.5 s delay; the fifth reaches it and the Ref turns
    // false.
    engine_.Step(4, 0.1f);
    EXPECT_TRUE(ref);
    engine_.Step(1, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DestroyingItselfImmediatelyInsideUpdateIsSafe) {
    class SelfDestroyer : public engine::MonoBehaviour {
    public:
        int updates = 0;
        void Update() override {
            engine::DestroyImmediate(gameObject());
            ++updates; // memory stays valid until the frame ends
        }
    };
    GameObject* object = GameObject::Create("self");
    object->AddComponent<SelfDestroyer>();
    GameObject::Create("after")->AddComponent<Probe>();
    engine_.Step(2);
    EXPECT_EQ(GameObject::Find("self"), nullptr);
    // Two frames, two updates: removing an object in the middle of the Update pass must not make
    // the engine skip the behaviour after it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Update"), 2);
}

TEST_F(EngineTest, LayersHaveBuiltInNamesAndRegisterByName) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Bricks"), -1);
    const int bricks = engine::LayerMask::Register("Bricks");
    // Index 8 is the first one handed to a registered name, and registering the same name again
    // returns it instead of using up another.
    EXPECT_EQ(bricks, 8);
    EXPECT_EQ(engine::LayerMask::Register("Bricks"), 8);
    EXPECT_EQ(engine::LayerMask::LayerToName(8), "Bricks");
    // An unknown name adds no bit, so the mask is 32 + 256 = 288.
    EXPECT_EQ(engine::LayerMask::GetMask({"UI", "Bricks", "Nope"}), (1 << 5) | (1 << 8));
    engine::LayerMask::Reset();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Bricks"), -1);
}

} // namespace
