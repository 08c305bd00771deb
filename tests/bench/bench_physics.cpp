// Physics at the sizes the build scene meets: loose bricks falling into a tray and settling
// (cost of one fixed step), and pointer rays cast against a field of placed bricks. Each
// figure stands beside the same work done on a bare Bullet world in the same run.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderShapeBuilder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestEngine.h"
#include "game/content/BrickMeshBuilder.h"

namespace {

using namespace engine;

// In seconds; both falling benchmarks advance by this much per step.
constexpr float kStep = 0.02f;
constexpr int kStepsPerRun = 250;            // five seconds: the fall and most of the settling
const Vector3 kBrickSize{1.6f, 0.96f, 3.2f}; // a 2x4 brick
constexpr int kRaysPerIteration = 10000;

// Where brick i starts: a loose column of layers above the tray.
Vector3 DropPoint(int i) {
    // Five by five per layer. Brick 37 is layer 1, slot 12, and starts at (0, 3.2, 0). The spacing
    // of 2.0, 1.2 and 3.6 is wider than a brick on each axis, so no two overlap at the start.
    const int perLayer = 25;
    const int layer = i / perLayer, slot = i % perLayer;
    return {(slot % 5) * 2.0f - 4.0f, 2.0f + layer * 1.2f, (slot / 5) * 3.6f - 7.2f};
}

// A tray: floor and four walls (centre, size).
template <class Wall>
void ForEachTrayWall(Wall&& wall) {
    // The floor's top lies at y = 0, and the walls' inner faces at x = ±7 and z = ±10. Both the
    // engine scene and the bare world take their tray from these calls, so the two cannot drift
    // apart.
    wall(Vector3(0.0f, -0.5f, 0.0f), Vector3(14.0f, 1.0f, 20.0f));
    wall(Vector3(-7.5f, 5.0f, 0.0f), Vector3(1.0f, 10.0f, 20.0f));
    wall(Vector3(7.5f, 5.0f, 0.0f), Vector3(1.0f, 10.0f, 20.0f));
    wall(Vector3(0.0f, 5.0f, -10.5f), Vector3(14.0f, 10.0f, 1.0f));
    wall(Vector3(0.0f, 5.0f, 10.5f), Vector3(14.0f, 10.0f, 1.0f));
}

void BuildTray() {
    ForEachTrayWall([](const Vector3& at, const Vector3& size) {
        GameObject* object = GameObject::Create("tray");
        object->transform()->SetPosition(at);
        // Given no Rigidbody, so the tray stands still while the bricks fall into it.
        object->AddComponent<BoxCollider>()->size = size;
    });
}

// Loose bricks as the build makes them: a body with a convex mesh collider of the brick mesh.
void BM_FallingBricksFixedStep(benchmark::State& state) {
    const int bricks = static_cast<int>(state.range(0));
    testing::TestEngine harness;
    // Built once and shared by the colliders of every brick, so building the mesh is not part of
    // the step cost.
    std::unique_ptr<Mesh> mesh = Game::BrickMeshBuilder::Build(Game::BrickShape{2, 4, 3, true});
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the bricks of the previous iteration, so each one times a fall from the same
        // start.
        Engine::Reset();
        BuildTray();
        for (int i = 0; i < bricks; ++i) {
            GameObject* brick = GameObject::Create("brick");
            brick->transform()->SetPosition(DropPoint(i));
            auto* collider = brick->AddComponent<MeshCollider>();
            collider->sharedMesh = mesh.get();
            collider->convex = true;
            brick->AddComponent<Rigidbody>()->collisionDetectionMode = CollisionDetectionMode::ContinuousSpeculative;
        }
        // Done before the clock resumes, so that taking over the new positions is not charged to
        // the first step.
        Physics::SyncTransforms();
        state.ResumeTiming();
        for (int step = 0; step < kStepsPerRun; ++step) Physics::Simulate(kStep);
    }
    // The rate and invert flags turn the count into time per step: an iteration of 500 ms over 250
    // steps shows as 0.002 seconds.
    state.counters["seconds_per_step"] =
        benchmark::Counter(kStepsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The iteration count is fixed because each one is a whole fall of 250 steps.
BENCHMARK(BM_FallingBricksFixedStep)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: the same fall on a bare Bullet world, the same hull shape and tray, no engine
// objects, sync or callbacks.
void BM_BareBulletFallingBricksStep(benchmark::State& state) {
    const int bricks = static_cast<int>(state.range(0));
    std::unique_ptr<Mesh> mesh = Game::BrickMeshBuilder::Build(Game::BrickShape{2, 4, 3, true});
    ColliderShape described;
    described.kind = ColliderShape::Kind::Mesh;
    described.mesh = mesh.get();
    described.convex = true;
    // The engine's own builder makes the hull from the same brick mesh, so collision shape is not
    // a difference between the two runs. The bodies keep plain pointers to it, so it must outlive
    // the loop.
    BuiltShape hull = ColliderShapeBuilder::Build(described, Vector3(1.0f));
    for (auto _ : state) {
        state.PauseTiming();
        // The world keeps pointers to the configuration, dispatcher, broadphase and solver, so
        // they are declared before it and destroyed after it.
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setGravity({0.0f, -9.81f, 0.0f});
        std::vector<std::unique_ptr<btBoxShape>> wallShapes;
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        ForEachTrayWall([&](const Vector3& at, const Vector3& size) {
            // Bullet boxes take half extents: the 14 x 1 x 20 floor becomes 7, 0.5, 10.
            wallShapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
            // Mass 0 makes the body static. With no motion state, the transform is set on the body
            // directly.
            bodies.push_back(std::make_unique<btRigidBody>(0.0f, nullptr, wallShapes.back().get()));
            bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        });
        btVector3 inertia;
        // Worked out once, as the bricks share one hull and a mass of 1.
        hull.shape->calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < bricks; ++i) {
            bodies.push_back(std::make_unique<btRigidBody>(1.0f, nullptr, hull.shape.get(), inertia));
            const Vector3 at = DropPoint(i);
            bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        }
        // Added only after the transforms are set, because Bullet computes a body's broadphase box
        // when it joins the world.
        for (auto& body : bodies) world.addRigidBody(body.get());
        state.ResumeTiming();
        // With 0 substeps Bullet advances by exactly the time given, once per call, instead of
        // collecting time and interpolating. That keeps it at one step per call.
        for (int step = 0; step < kStepsPerRun; ++step) world.stepSimulation(kStep, 0, kStep);
        state.PauseTiming();
        // The bodies are declared after the world and so destroyed before it; they have to leave
        // it first or it would hold dangling pointers.
        for (auto& body : bodies) world.removeRigidBody(body.get());
        state.ResumeTiming();
    }
    state.counters["seconds_per_step"] =
        benchmark::Counter(kStepsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareBulletFallingBricksStep)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

// A square field of placed bricks (static boxes) and rays from above aimed at random points.
struct RayField {
    // Bricks along one edge: the smallest whole number whose square holds them all. For 2000 that
    // is 45, since 44 x 44 is only 1936.
    int side;
    std::vector<Ray> rays;

    explicit RayField(int colliders) : side(1) {
        while (side * side < colliders) ++side;
        // A fixed seed gives the engine and the bare world the same rays, and the same ones from
        // run to run.
        Random::InitState(7);
        for (int i = 0; i < kRaysPerIteration; ++i) {
            const Vector3 target{Random::Range(0.0f, side * 2.0f), 0.0f, Random::Range(0.0f, side * 4.0f)};
            // The rays start 30 up, 20 back and up to 3 to the side, so the target is about 36
            // units away, well inside the 100 units cast.
            const Vector3 origin{target.x + Random::Range(-3.0f, 3.0f), 30.0f, target.z - 20.0f};
            rays.push_back({origin, glm::normalize(target - origin)});
        }
    }
    // Row by row: with a side of 45, brick 47 stands at (4, 0, 4). Cells are 2 x 4 and bricks 1.6
    // x 3.2, so gaps remain and a ray can miss.
    Vector3 Place(int i) const { return {(i % side) * 2.0f, 0.0f, (i / side) * 4.0f}; }
};

void BM_RaycastsAgainstPlacedBricks(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    testing::TestEngine harness;
    const RayField field(colliders);
    for (int i = 0; i < colliders; ++i) {
        GameObject* brick = GameObject::Create("placed");
        brick->transform()->SetPosition(field.Place(i));
        brick->AddComponent<BoxCollider>()->size = kBrickSize;
    }
    // Puts the placed colliders where their transforms say before the first ray is cast.
    Physics::SyncTransforms();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : field.rays) hits += Physics::Raycast(ray, 100.0f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    // `hits` adds up over all iterations, so it is divided by all the rays cast; the share does
    // not depend on how long the benchmark ran.
    state.counters["hit_share"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRaysPerIteration);
}
BENCHMARK(BM_RaycastsAgainstPlacedBricks)->Arg(2000)->Unit(benchmark::kMillisecond);

// Baseline: the same rays on a bare Bullet collision world with the nearest-hit callback.
void BM_BareBulletRaycasts(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    const RayField field(colliders);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    // A plain collision world is enough for ray queries: it needs no solver and nothing is
    // stepped.
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // Half extents again; one shape serves every object, and being declared before them it
    // outlives them.
    btBoxShape shape({kBrickSize.x * 0.5f, kBrickSize.y * 0.5f, kBrickSize.z * 0.5f});
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int i = 0; i < colliders; ++i) {
        objects.push_back(std::make_unique<btCollisionObject>());
        const Vector3 at = field.Place(i);
        objects.back()->setCollisionShape(&shape);
        objects.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        world.addCollisionObject(objects.back().get());
    }
    // Brings the broadphase boxes, which the ray test searches first, up to date outside the timed
    // loop.
    world.updateAabbs();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : field.rays) {
            const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
            // Bullet takes two end points where the engine takes a ray and a length, so the end is
            // put at the same 100 units.
            const Vector3 end = ray.GetPoint(100.0f);
            const btVector3 to(end.x, end.y, end.z);
            // Made anew for each ray, since it holds the closest hit so far and would carry it
            // into the next test.
            btCollisionWorld::ClosestRayResultCallback nearest(from, to);
            world.rayTest(from, to, nearest);
            hits += nearest.hasHit() ? 1 : 0;
        }
    }
    // Keeps the count in use, so the compiler cannot drop the casts as dead work.
    benchmark::DoNotOptimize(hits);
    // The world holds plain pointers and is destroyed after the objects, so they are taken out
    // first.
    for (auto& object : objects) world.removeCollisionObject(object.get());
}
BENCHMARK(BM_BareBulletRaycasts)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
