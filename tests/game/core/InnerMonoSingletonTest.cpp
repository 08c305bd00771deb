/*
 * Exercises the life of an InnerMonoSingleton: creation on first use, adoption of a component
 * already placed, destruction, quitting, and a new engine afterwards. The later tests run
 * coroutines through IEnumeratorHelper, whose holder object has to survive a scene load. Instances
 * and quit flags are static, so they outlast a test's engine, which is why tests keep to separate
 * types.
 */
#include "game/core/InnerMonoSingleton.h"
#include "game/core/IEnumeratorHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

// Each test uses its own singleton type: the statics, the quit flag included, are per type.
template <int Tag>
class Probe : public InnerMonoSingleton<Probe<Tag>> {
public:
    // Counts the calls, so tests can tell the adopted instance from an extra component.
    void OnSingletonCreated() override { ++createdCalls; }
    int createdCalls = 0;
};

class QuitProbe : public InnerMonoSingleton<QuitProbe> {};

// Looks through the loaded scenes and not just the active one, since a holder may live in another.
int CountRootsNamed(const std::string& name) {
    int count = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (const engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            count += root->name == name ? 1 : 0;
    }
    return count;
}

// Counts before it yields, so starting it already gives 1 and each further frame adds 1. It does
// not end by itself.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_yield nullptr;
    }
}

} // namespace

TEST(InnerMonoSingletonTest, InstanceCreatesOneHolderNamedAfterTheType) {
    engine::testing::TestEngine engine;
    using P = Probe<1>;
    P* first = P::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "[Singleton]Probe<1>");
    EXPECT_EQ(first->createdCalls, 1); // from its own creation, once
    EXPECT_EQ(P::Instance(), first);
    EXPECT_EQ(CountRootsNamed(first->gameObject()->name), 1);
}

TEST(InnerMonoSingletonTest, TheFirstComponentBecomesTheInstanceAndExtrasAreLeftAlone) {
    engine::testing::TestEngine engine;
    using P = Probe<2>;
    P* placed = engine::GameObject::Create("Placed")->AddComponent<P>();
    EXPECT_EQ(placed->createdCalls, 1);
    P* extra = engine::GameObject::Create("Extra")->AddComponent<P>();
    // The extra component is not told that it was created as the singleton, and it is not
    // destroyed either.
    EXPECT_EQ(extra->createdCalls, 0);
    EXPECT_EQ(P::Instance(), placed);
    EXPECT_TRUE(extra->gameObject() != nullptr);
}

TEST(InnerMonoSingletonTest, InstanceIsForgottenWithItsObject) {
    engine::testing::TestEngine engine;
    using P = Probe<3>;
    P* placed = engine::GameObject::Create("Placed")->AddComponent<P>();
    // After this the static must not keep the old pointer; the next Instance call builds a holder
    // of its own.
    engine::Object::DestroyImmediate(placed->gameObject());
    P* fresh = P::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name, "[Singleton]Probe<3>");
}

TEST(InnerMonoSingletonTest, InstanceAfterQuitIsNoneAndCreatesNothing) {
    engine::testing::TestEngine engine;
    QuitProbe* live = QuitProbe::Instance();
    ASSERT_NE(live, nullptr);
    engine::Engine::NotifyQuit();
    EXPECT_TRUE(QuitProbe::IsQuitting());
    // The object still exists at this point, but after the quit notice Instance hides it.
    EXPECT_EQ(QuitProbe::Instance(), nullptr);

    // With the live object gone, a count of zero shows that asking for the instance did not create
    // another.
    engine::Object::DestroyImmediate(live->gameObject());
    EXPECT_EQ(QuitProbe::Instance(), nullptr);
    EXPECT_EQ(CountRootsNamed("[Singleton]QuitProbe"), 0);
    EXPECT_EQ(engine::Object::FindObjectOfType<QuitProbe>(true), nullptr);
}

TEST(InnerMonoSingletonTest, AFreshEngineAfterQuitCreatesTheInstanceAgain) {
    using P = Probe<7>;
    {
        engine::testing::TestEngine engine;
        ASSERT_NE(P::Instance(), nullptr);
        engine::Engine::NotifyQuit();
        EXPECT_EQ(P::Instance(), nullptr);
    }
    engine::testing::TestEngine engine;
    // The quit flag was set under the engine of the inner block; starting a new engine has to
    // reset it.
    EXPECT_FALSE(P::IsQuitting());
    EXPECT_NE(P::Instance(), nullptr);
}

TEST(IEnumeratorHelperTest, RunsRoutinesAcrossSceneLoads) {
    engine::testing::TestEngine engine;
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    int frames = 0;
    engine::Coroutine routine = IEnumeratorHelper::Start(CountFrames(frames));
    ASSERT_TRUE(routine);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(IEnumeratorHelper::Instance()->gameObject()->name, "[Singleton]IEnumeratorHelper");

    engine::SceneManager::LoadSceneAsync("Next");
    engine.Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Next");
    EXPECT_TRUE(routine.running());
    // One count from Start and one for each of the three steps, so the scene change cost the
    // routine no frame.
    EXPECT_EQ(frames, 4);

    IEnumeratorHelper::Stop(routine);
    engine.Step(2);
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(frames, 4);
}

TEST(IEnumeratorHelperTest, StopAllEndsEveryRoutine) {
    engine::testing::TestEngine engine;
    int a = 0;
    int b = 0;
    engine::Coroutine first = IEnumeratorHelper::Start(CountFrames(a));
    engine::Coroutine second = IEnumeratorHelper::Start(CountFrames(b));
    IEnumeratorHelper::StopAll();
    engine.Step(2);
    EXPECT_FALSE(first.running());
    EXPECT_FALSE(second.running());
    // Each routine ran once inside Start, and the two steps after StopAll added nothing.
    EXPECT_EQ(a + b, 2);
}

} // namespace Game
