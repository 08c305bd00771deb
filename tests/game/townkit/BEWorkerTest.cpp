/*
 * Checks workers that wander over a tile grid, and the manager that queues their path requests and
 * hands them building work. A worker follows subPath while its state is Move; at the end it rests,
 * queues a request for a new path or works on its building. Workers and manager share one BEAStar,
 * whose tiles can become blocked during a walk. Tests either step the engine, which runs start-up
 * and the queue, or call Move and GetPath directly for one controlled step.
 */
#include "game/townkit/BEWorker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/townkit/BEWorkerManager.h"

#include <gtest/gtest.h>

namespace BE {
namespace {

using engine::Vector3;

class BEWorkerTest : public ::testing::Test {
protected:
    // The fixed seed makes random draws repeatable. Members are initialised before this body runs,
    // so star and manager already exist.
    BEWorkerTest() {
        engine::Random::InitState(7);
        star->Init(5, 5, 1.0f);
        manager->AStar = star;
    }
    // The draw source is static state, so one left behind by a test would reach into the next.
    ~BEWorkerTest() override { engine::Random::SetIntSource({}); }

    // tr is set by hand because several tests call Move without stepping the engine, so the
    // worker's start has not run.
    BEWorker* MakeWorker(int column, int row) {
        auto* worker = engine::GameObject::Create("Worker")->AddComponent<BEWorker>();
        worker->Init(manager, column, row);
        worker->tr = worker->transform(); // as its start does
        manager->workers.emplace_back(worker);
        return worker;
    }
    // Puts the worker on the path from its tile to the goal, walking.
    void Walk(BEWorker* worker, int goalX, int goalY) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(star->PathFind(star->GetTile(worker->curPos), &star->tiles[goalX][goalY]));
        worker->subPath = star->Path;
        worker->subPathID = 0;
        worker->MoveTargetTile = engine::Vector2(static_cast<float>(goalX), static_cast<float>(goalY));
        worker->state = WorkerState::Move;
    }

    engine::testing::TestEngine harness;
    BEAStar* star = engine::GameObject::Create("AStar")->AddComponent<BEAStar>();
    BEWorkerManager* manager = engine::GameObject::Create("Workers")->AddComponent<BEWorkerManager>();
};

TEST_F(BEWorkerTest, RequestsAreServedOnePerFrameInRequestOrder) {
    BEWorker* first = MakeWorker(0, 0);
    BEWorker* second = MakeWorker(4, 4);
    harness.Step(); // both start with a path of their own
    for (BEWorker* worker : {first, second}) {
        // Drops the paths from start-up, so that a return to Move can be credited to the requests.
        worker->subPath.clear();
        worker->state = WorkerState::None;
        manager->RequestPath(worker);
    }
    harness.Step();
    EXPECT_EQ(first->state, WorkerState::Move);
    EXPECT_GE(first->subPath.size(), 2u);
    EXPECT_EQ(second->state, WorkerState::None);
    harness.Step();
    EXPECT_EQ(second->state, WorkerState::Move);
    EXPECT_TRUE(manager->pathRequests.empty());
}

TEST_F(BEWorkerTest, PathEndRestsOnThreeDrawsInTenQueuesOtherwiseAndWorksWithABuilding) {
    // The draw decides at the end of the path: 0 and 2 rest, 3 and 9 queue a request. With a
    // building, a draw of 0 leads to Work instead of rest.
    struct Case {
        int draw;
        bool withWork;
        WorkerState state;
        bool queued;
    } cases[] = {
        {0, false, WorkerState::Idle, false}, {2, false, WorkerState::Idle, false}, {3, false, WorkerState::None, true},
        {9, false, WorkerState::None, true},  {0, true, WorkerState::Work, false},
    };
    auto* building = engine::GameObject::Create("Hut")->AddComponent<Building>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        manager->pathRequests.clear();
        BEWorker* worker = MakeWorker(0, 0);
        Walk(worker, 1, 0);
        if (c.withWork) worker->SetWork(building);
        // Installed after Walk and removed right after Move, so that the fixed draw affects this
        // one decision and the reference to c is not kept past its case.
        engine::Random::SetIntSource([&](int, int) { return c.draw; });
        // The next tile is one unit away, so a step of 5 ends the path within this call.
        worker->Move(5.0f);
        engine::Random::SetIntSource({});
        EXPECT_EQ(worker->state, c.state);
        EXPECT_EQ(manager->pathRequests.size(), c.queued ? 1u : 0u);
        if (c.state == WorkerState::Idle) {
            EXPECT_GE(worker->IdlePeriod, 3.0f);
            EXPECT_LE(worker->IdlePeriod, 10.0f);
        }
    }
}

TEST_F(BEWorkerTest, PathEndsWhereTheWorkerStandsWhenAStepWouldPassTheLastPoint) {
    BEWorker* worker = MakeWorker(0, 0);
    Walk(worker, 1, 0); // the worker's own centre, then (-1, 0, -2)
    // From x = -2 a step of 0.6 gives -1.4. A second one would reach -0.8, past the end at -1, so
    // the path ends without moving the worker.
    worker->Move(0.6f);
    EXPECT_NEAR(worker->curPos.x, -1.4f, 1e-5f);
    EXPECT_EQ(worker->state, WorkerState::Move);
    worker->Move(0.6f);
    EXPECT_NEAR(worker->curPos.x, -1.4f, 1e-5f);
    // A random draw picks between resting and asking for a path, so the check is just that walking
    // has ended.
    EXPECT_NE(worker->state, WorkerState::Move);
}

TEST_F(BEWorkerTest, BlockingARemainingTileMakesTheWorkerRepathToTheSameTarget) {
    BEWorker* worker = MakeWorker(0, 2);
    Walk(worker, 4, 2); // straight along row 2
    star->SetTileMode(2, 2, 1);
    // Comes after the tile change, so that the check of the remaining path finds (2, 2) blocked.
    manager->OnTileInfoChanged();
    worker->Move(0.1f);
    EXPECT_EQ(worker->MoveTargetTile, engine::Vector2(4, 2));
    ASSERT_GE(worker->subPath.size(), 3u);
    EXPECT_EQ(worker->subPath[0], worker->subPath[1]); // the tile it stands on, then the path from it
    EXPECT_EQ(worker->subPath.back(), star->GetTilePos(4, 2));
    for (const Vector3& point : worker->subPath) EXPECT_EQ(star->GetTile(point)->state, 0);
    EXPECT_EQ(worker->curPos, star->GetTilePos(0, 2)); // the re-path takes the frame
}

TEST_F(BEWorkerTest, NoReachableTargetMakesTheWorkerRestAfterBoundedAttempts) {
    star->Init(3, 3, 1.0f);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y)
            if (x != 1 || y != 1) star->SetTileMode(x, y, 1);
    }
    BEWorker* worker = MakeWorker(1, 1); // the only walkable tile is its own: a one-point path
    worker->state = WorkerState::None;
    // No target can be reached, so the attempts have to be limited or this call would not return;
    // a path of one point does not count as a walk.
    worker->GetPath();
    EXPECT_EQ(worker->state, WorkerState::Idle);
    star->SetTileMode(1, 1, 1); // nothing walkable at all
    worker->state = WorkerState::None;
    worker->GetPath();
    EXPECT_EQ(worker->state, WorkerState::Idle);
}

TEST_F(BEWorkerTest, WorkerOnABlockedColumnStepsUpNoFurtherThanTheLastRow) {
    // With the whole column blocked, the search upward from row 0 finds no free tile and has to
    // stop at row 4 instead of leaving the grid.
    for (int y = 0; y < 5; ++y) star->SetTileMode(2, y, 1);
    BEWorker* worker = MakeWorker(2, 0);
    worker->MoveTargetTile = engine::Vector2(0, 0);
    auto* building = engine::GameObject::Create("Hut")->AddComponent<Building>();
    manager->SetWorker(building);
    EXPECT_TRUE(worker->HasWork());
    EXPECT_EQ(manager->GetAvailableWorkerCount(), 0);
    worker->state = WorkerState::None;
    harness.Step(); // the new work re-paths from the top row's tile
    ASSERT_FALSE(worker->subPath.empty());
    EXPECT_EQ(worker->subPath[0], star->GetTilePos(2, 4));
    EXPECT_TRUE(worker->WorkInitialized);
}

TEST_F(BEWorkerTest, ManagerSpawnsWorkersOnTheGridAndHandsOutWork) {
    engine::GameObject* prefab = engine::GameObject::Create("WorkerPrefab");
    prefab->AddComponent<BEWorker>();
    prefab->SetActive(false);
    manager->prefWorker = prefab;
    manager->trUnitRoot = manager->transform();
    manager->CreateWorker(3);
    ASSERT_EQ(manager->workers.size(), 3u);
    for (const auto& worker : manager->workers) {
        EXPECT_EQ(worker->transform()->parent(), manager->transform());
        EXPECT_EQ(worker->AStar.get(), star);
        // Going from position to tile and back gives the same point only if the worker stands
        // exactly on a tile centre.
        const PathTile* tile = star->GetTile(worker->curPos);
        EXPECT_EQ(star->GetTilePos(tile->x, tile->y), worker->curPos);
    }
    EXPECT_EQ(manager->GetAvailableWorkerCount(), 3);
    auto* building = engine::GameObject::Create("Hut")->AddComponent<Building>();
    manager->SetWorker(building);
    EXPECT_EQ(manager->workers[0]->WorkBuilding.get(), building);
    // The first worker now has work, so the next one in list order is offered.
    EXPECT_EQ(manager->GetAvailableWorker(), manager->workers[1].get());
}

} // namespace
} // namespace BE
