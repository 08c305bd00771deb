/*
 * Tests routines that outlive the scene they are watching. A host on a persistent object runs
 * them, while scene loads create and remove a Screen whose isEnd flag they wait for. The waits
 * hold the screen through a Ref, so after an unload the predicate sees null and lets the routine
 * go on. The chained routines log their progress in the fixture's steps list, which shows whether
 * the screen ended normally or vanished.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

// A screen of a scene that says when it is done, after some frames.
class Screen : public engine::MonoBehaviour {
public:
    // With the default of 3 the flag turns true on the third Update; a test raises framesToEnd to
    // keep the screen from ending.
    void Update() override { isEnd = ++frames >= framesToEnd; }
    int frames = 0;
    int framesToEnd = 3;
    bool isEnd = false;
};

class Host : public engine::MonoBehaviour {};

class RoutineUnloadTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so scenes can be registered and
    // objects created here.
    RoutineUnloadTest() {
        SceneManager::Register("Screens", [](engine::Scene&) { GameObject::Create("Screen")->AddComponent<Screen>(); });
        SceneManager::Register("Target", [](engine::Scene&) { GameObject::Create("TargetRoot"); });
        GameObject* holder = GameObject::Create("Host");
        // Without this, loading a scene would destroy the host and stop the very routines that are
        // waiting for the load.
        engine::DontDestroyOnLoad(holder);
        host = holder->AddComponent<Host>();
    }

    // Ends without ever suspending, which exercises awaiting a nested routine that has no wait of
    // its own.
    static engine::Routine Nothing() { co_return; }

    // Loads the screen scene and waits on its screen through a predicate holding a Ref.
    // The wait is named: GCC 12 destroys a closure temporary in a co_await operand twice.
    engine::Routine WaitForScreen() {
        co_await SceneManager::LoadSceneAsync("Screens");
        Ref<Screen> screen = engine::FindObjectOfType<Screen>();
        steps.push_back(screen ? "found" : "missing");
        // The null test must come first: once the scene is unloaded the Ref reads null, and
        // reading isEnd through it would be invalid.
        engine::RoutineWait untilEnd = engine::WaitUntil([screen] { return !screen || screen->isEnd; });
        co_await untilEnd;
        steps.push_back(screen ? "ended" : "gone");
    }

    // The same wait written as a temporary in the co_await operand.
    engine::Routine WaitForScreenInline() {
        co_await SceneManager::LoadSceneAsync("Screens");
        Ref<Screen> screen = engine::FindObjectOfType<Screen>();
        steps.push_back(screen ? "found" : "missing");
        co_await engine::WaitUntil([screen] { return !screen || screen->isEnd; });
        steps.push_back(screen ? "ended" : "gone");
    }

    // Runs a whole loading sequence: show the screen, wait for it to end or vanish, pass through
    // an empty routine and the end of the frame, then load the target. The flag picks how the
    // inner wait is written.
    engine::Routine Switch(bool inlineWait = false) {
        if (inlineWait)
            co_await WaitForScreenInline();
        else
            co_await WaitForScreen();
        co_await Nothing();
        co_await engine::WaitForEndOfFrame();
        co_await SceneManager::LoadSceneAsync("Target");
        steps.push_back("target");
    }

    engine::testing::TestEngine engine;
    Host* host = nullptr;
    std::vector<std::string> steps;
};

} // namespace

TEST_F(RoutineUnloadTest, PredicateOnAnUnloadedSceneObjectEndsTheWait) {
    SceneManager::LoadSceneAsync("Screens");
    engine.Step();
    Ref<Screen> screen = engine::FindObjectOfType<Screen>();
    ASSERT_TRUE(screen);
    // Far more frames than the test steps, so only the unload can end the wait.
    screen->framesToEnd = 1000;
    bool done = false;
    // The Ref and the flag are passed as parameters, not captured: parameters are kept in the
    // coroutine frame, while captures would die with this temporary lambda.
    host->StartCoroutine([](Ref<Screen> watched, bool& finished) -> engine::Routine {
        engine::RoutineWait untilEnd = engine::WaitUntil([watched] { return !watched || watched->isEnd; });
        co_await untilEnd;
        co_await engine::NextFrame(); // replaces the wait holding the Ref
        finished = true;
    }(screen, done));

    SceneManager::LoadSceneAsync("Target");
    engine.Step(3);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(done);
}

TEST_F(RoutineUnloadTest, NestedWaitOnALoadingScreenThenSwitchingAway) {
    host->StartCoroutine(Switch());
    engine.Step(12);
    EXPECT_EQ(steps, (std::vector<std::string>{"found", "ended", "target"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Target");
    EXPECT_EQ(engine::FindObjectOfType<Screen>(), nullptr);
}

TEST_F(RoutineUnloadTest, LoadingScreenSceneUnloadedWhileItIsAwaited) {
    host->StartCoroutine(Switch());
    engine.Step(2);
    // Only two frames have passed, so the screen has been found but has not reached its three
    // updates.
    ASSERT_EQ(steps, (std::vector<std::string>{"found"}));
    // Replaces the scene from outside while the nested routine still waits, so it reports gone and
    // Switch carries on to load the target itself.
    SceneManager::LoadSceneAsync("Target");
    engine.Step(6);
    EXPECT_EQ(steps, (std::vector<std::string>{"found", "gone", "target"}));
}

TEST_F(RoutineUnloadTest, InlineClosureWaitOnALoadingScreen) {
#if defined(__GNUC__) && !defined(__clang__)
    // Returns from the test here, so the routine below is never started on this compiler.
    GTEST_SKIP() << "GCC destroys a capturing closure temporary in a co_await operand twice; name the wait first";
#endif
    host->StartCoroutine(Switch(true));
    engine.Step(12);
    EXPECT_EQ(steps, (std::vector<std::string>{"found", "ended", "target"}));
}
