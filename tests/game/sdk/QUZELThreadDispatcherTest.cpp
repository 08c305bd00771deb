/*
 * Checks how QUZELThreadDispatcher carries actions from any thread to the main thread.
 * RunOnMainThread only queues; each engine.Step makes a pass that runs what is due. Actions add
 * their names to ran, which shows both order and timing. The dispatcher is initialised in SetUp,
 * once the engine member exists.
 */
#include "game/sdk/QUZELThreadDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Game {
namespace {

class QUZELThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { QUZELThreadDispatcher::Initialize(); }

    engine::testing::TestEngine engine;
    // Only touched on the main thread, by the test body and by queued actions during a step, so it
    // needs no lock.
    std::vector<std::string> ran;
};

TEST_F(QUZELThreadDispatcherTest, InitializeMakesOnePersistentObjectAndAdoptsANamedOne) {
    // The second call after SetUp must leave the existing instance in place.
    QUZELThreadDispatcher::Initialize();
    auto* holder = engine::GameObject::Find(QUZELThreadDispatcher::kObjectName);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(QUZELThreadDispatcher::Instance()->gameObject(), holder);
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    // The dispatcher's object has to outlive a change of scene, or queued actions would be lost
    // with the old one.
    engine::SceneManager::LoadSceneAsync("Other");
    engine.Step(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Other");
    EXPECT_NE(QUZELThreadDispatcher::Instance(), nullptr);

    // A second component on another object neither replaces the instance nor renames its object.
    auto* stray = engine::GameObject::Create("Stray");
    stray->AddComponent<QUZELThreadDispatcher>();
    EXPECT_EQ(QUZELThreadDispatcher::Instance()->gameObject(), holder);
    EXPECT_EQ(stray->name, "Stray");
}

TEST_F(QUZELThreadDispatcherTest, ActionsFromWorkerThreadsRunOnTheMainThreadInQueueOrder) {
    std::thread worker([this] {
        for (const char* name : {"first", "second", "third"}) {
            QUZELThreadDispatcher::RunOnMainThread([this, name] {
                ran.push_back(std::string(name) + (QUZELThreadDispatcher::IsMainThread() ? "@main" : "@worker"));
            });
        }
        // A null action is dropped when queued, which is why three and not four are pending below.
        QUZELThreadDispatcher::RunOnMainThread(nullptr);
    });
    // Joining first makes the pending count final. Nothing has run yet, since no step has been
    // made.
    worker.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(QUZELThreadDispatcher::PendingCount(), 3u);
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first@main", "second@main", "third@main"}));
    EXPECT_EQ(QUZELThreadDispatcher::PendingCount(), 0u);
}

TEST_F(QUZELThreadDispatcherTest, ADelayedActionWaitsItsTimeWhileLaterUndelayedOnesRunFirst) {
    // The delayed action is queued first but does not hold up the one behind it.
    QUZELThreadDispatcher::RunOnMainThread([this] { ran.push_back("delayed"); }, 2.0f);
    QUZELThreadDispatcher::RunOnMainThread([this] { ran.push_back("now"); });
    engine.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    // The first frame and these 1.9 seconds stay short of the 2.0 delay; the next 0.2 pass it.
    engine.Step(1, 1.9f);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    engine.Step(1, 0.2f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "delayed"}));
}

// The wait starts at the first pass that sees the action, not when it was queued. The first step
// of 0.5 only starts the clock, the second brings it to 0.6 and the third to 1.1, past the delay
// of 1.0. Counted from queueing, 0.5 + 0.6 would already have run it at the second step.
TEST_F(QUZELThreadDispatcherTest, ADelayFromAWorkerThreadCountsFromTheNextPass) {
    std::thread worker([this] { QUZELThreadDispatcher::RunOnMainThread([this] { ran.push_back("late"); }, 1.0f); });
    worker.join();
    engine.Step(1, 0.5f);
    engine.Step(1, 0.6f);
    EXPECT_TRUE(ran.empty());
    engine.Step(1, 0.5f);
    EXPECT_EQ(ran, std::vector<std::string>{"late"});
}

TEST_F(QUZELThreadDispatcherTest, AThrowingActionIsLoggedDroppedAndDoesNotStopTheOthers) {
    int throws = 0;
    QUZELThreadDispatcher::RunOnMainThread([&throws] {
        ++throws;
        throw std::runtime_error("boom");
    });
    QUZELThreadDispatcher::RunOnMainThread([this] { ran.push_back("after"); });
    // Three passes show that the failed action is not tried again: throws stays at 1 and the
    // action behind it still runs.
    engine.Step(3);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "action failed: boom"));
}

// An action queued during a pass waits for the next one, so an action that queues itself again
// cannot keep a single pass running for ever.
TEST_F(QUZELThreadDispatcherTest, AnActionMayQueueAnotherThatRunsInTheNextPass) {
    QUZELThreadDispatcher::RunOnMainThread([this] {
        ran.push_back("outer");
        QUZELThreadDispatcher::RunOnMainThread([this] { ran.push_back("inner"); });
    });
    engine.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

} // namespace
} // namespace Game
