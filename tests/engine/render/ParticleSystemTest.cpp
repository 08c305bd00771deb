/*
 * Drives particle emitters and trails through an engine stepped by hand, and compares what is left
 * alive with numbers worked out from the settings. The emitter tests share one pattern: make the
 * object inactive, set the fields, activate it, step, then read the live particles back. The loops
 * that make several emitters destroy each one before making the next, because the fixture
 * remembers the latest object alone. The draw queue test skips the stepping and collects draw
 * items directly, and the trail test builds its own engine without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestEngine.h"

namespace engine {
namespace {

// Times such as 0.25 s, 0.35 s and 0.45 s fall between multiples of this step, so rounding in the
// summed frame time cannot shift those events into a neighbouring frame. Changing the step means
// working out the expected counts again.
constexpr float kFrame = 0.1f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // An emitter made inactive so the test sets it up before it wakes and plays.
    ParticleSystem* MakeEmitter() {
        // Overwrites the pointer from an earlier call without destroying that object, so a test
        // that calls this in a loop destroys the object itself first.
        object = GameObject::Create("Effect");
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        // With no rate and no speed, particles come from bursts or Emit and stay where they were
        // born, unless the test sets these fields afterwards.
        system->rateOverTime = 0.0f;
        system->startSpeed = 0.0f;
        return system;
    }

    testing::TestEngine engine;
    // Set by MakeEmitter. It dangles after DestroyImmediate until the next call replaces it.
    GameObject* object = nullptr;
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheirCounts) {
    struct Case {
        const char* name;
        float rate;
        // The four values act as time, count, cycles and interval: {0.0f, 4, 3, 0.2f} emits 4
        // particles at 0, 0.2 and 0.4 s, which makes 12.
        std::vector<ParticleBurst> bursts;
        bool loop;
        float duration;
        int frames; // of kFrame each
        // Live particles after frames * kFrame seconds. In the looping case 10 frames are 1 s, two
        // loops of 0.5 s with 5 particles each, so 10.
        int expected;
    } cases[] = {
        {"rate over time", 10.0f, {}, false, 5.0f, 10, 10},
        {"rate stops with the duration", 10.0f, {}, false, 0.5f, 10, 5},
        {"one burst at its moment", 0.0f, {{0.25f, 7, 1, 0.0f}}, false, 5.0f, 2, 0},
        {"one burst after its moment", 0.0f, {{0.25f, 7, 1, 0.0f}}, false, 5.0f, 3, 7},
        {"repeated burst", 0.0f, {{0.0f, 4, 3, 0.2f}}, false, 5.0f, 10, 12},
        {"burst again every loop", 0.0f, {{0.05f, 5, 1, 0.0f}}, true, 0.5f, 10, 10},
        {"burst past the duration is never due", 0.0f, {{0.8f, 5, 1, 0.0f}}, true, 0.5f, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = MakeEmitter();
        system->rateOverTime = c.rate;
        system->bursts = c.bursts;
        system->loop = c.loop;
        system->duration = c.duration;
        // Far longer than the longest case of 1 s, so nothing dies and the live count equals the
        // number emitted.
        system->startLifetime = 100.0f;
        object->SetActive(true);
        engine.Step(c.frames, kFrame);
        EXPECT_EQ(system->particleCount(), c.expected);
        // Takes the emitter out of the engine before the next case steps it.
        Object::DestroyImmediate(object);
    }
}

TEST_F(ParticleSystemTest, PoolHoldsAtMostMaxParticlesAndFreesSlotsOfTheDead) {
    ParticleSystem* system = MakeEmitter();
    system->maxParticles = 5;
    system->startLifetime = 0.35f;
    // The second burst is due at 0.45 s, after the first has died at 0.35 s, so its 3 particles
    // find room in a pool of 5. Were it due earlier, the pool would still be full.
    system->bursts = {{0.0f, 8, 1, 0.0f}, {0.45f, 3, 1, 0.0f}};
    object->SetActive(true);
    engine.Step(1, kFrame);
    EXPECT_EQ(system->particleCount(), 5); // three of the first burst found no slot
    engine.Step(4, kFrame);                // the first ones died at 0.35 s
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndGrowOverTheirLife) {
    ParticleSystem* system = MakeEmitter();
    system->shape = ParticleSystemShapeType::Box;
    system->shapeBox = Vector3(0.0f); // every particle from the origin along +z
    system->startSpeed = 2.0f;
    system->gravityModifier = 1.0f;
    system->startLifetime = 2.0f;
    system->startSize = 0.5f;
    // The curve multiplies the start size: halfway between 1 and 3 it gives 2, and 2 * 0.5 is the
    // 1.0 expected below.
    system->sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    system->colorOverLifetime.keys = {{0.0f, Color::white()}, {1.0f, Color(1, 0, 0, 0)}};
    // Emitted while the object is still inactive, so the particle is there for all ten steps and
    // is exactly 1 s old at the checks.
    system->Emit(1);
    object->SetActive(true);
    engine.Step(10, kFrame); // one second: half its life
    ASSERT_EQ(system->particleCount(), 1);
    const Particle& particle = system->particles().front();
    const Vector3 at = system->WorldPosition(particle);
    // Speed 2 along +z for 1 s; gravity acts on y and leaves z alone.
    EXPECT_NEAR(at.z, 2.0f, 1e-4f);
    // The exact fall is 4.9, but summing in 0.1 s steps can give about 4.4 or 5.4 depending on
    // whether position or velocity is updated first. The bounds admit either order.
    EXPECT_LT(at.y, -4.0f); // about half of 9.81 m/s² over a second
    EXPECT_GT(at.y, -6.0f);
    EXPECT_NEAR(system->SizeOf(particle), 1.0f, 1e-4f);
    const Color color = system->ColorOf(particle);
    // Green fades from 1 to 0 and alpha does the same, so both are 0.5 at half life; red stays 1
    // and would show nothing.
    EXPECT_NEAR(color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
    for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        ParticleSystem* system = MakeEmitter();
        system->simulationSpace = space;
        system->shape = ParticleSystemShapeType::Point;
        object->transform()->SetPosition({1, 0, 0});
        object->SetActive(true);
        // Has to come between the two moves: the particle is born at x = 1 and the emitter then
        // goes to x = 5. With zero speed, the step itself adds no movement.
        system->Emit(1);
        object->transform()->SetPosition({5, 0, 0});
        engine.Step(1, kFrame);
        const float x = system->WorldPosition(system->particles().front()).x;
        EXPECT_FLOAT_EQ(x, space == ParticleSystemSimulationSpace::World ? 1.0f : 5.0f);
        Object::DestroyImmediate(object);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheRun) {
    std::vector<Vector3> runs[2];
    for (auto& run : runs) {
        ParticleSystem* system = MakeEmitter();
        system->shape = ParticleSystemShapeType::Sphere;
        system->startSpeed = ParticleRange(1.0f, 3.0f);
        system->bursts = {{0.0f, 20, 1, 0.0f}};
        // Set before activation, so the seed is in place when the burst at time 0 draws its random
        // values.
        system->randomSeed = 42;
        object->SetActive(true);
        engine.Step(3, kFrame);
        // Copies the positions out, since the particles go away with the object destroyed on the
        // next line.
        for (const Particle& particle : system->particles()) run.push_back(particle.position);
        Object::DestroyImmediate(object);
    }
    // Also guards the reads of elements 0 and 1 below.
    ASSERT_EQ(runs[0].size(), 20u);
    EXPECT_EQ(runs[0], runs[1]);
    // Two particles of one run differ, so the equality above is not merely that of identical
    // points.
    EXPECT_NE(runs[0][0], runs[0][1]);
}

TEST_F(ParticleSystemTest, StopClearAndCopiesTakeNoLiveParticles) {
    ParticleSystem* system = MakeEmitter();
    system->rateOverTime = 10.0f;
    object->SetActive(true);
    engine.Step(5, kFrame);
    ASSERT_GT(system->particleCount(), 0);
    // Copied while the original has live particles; the settings carry over and the pool starts
    // empty.
    GameObject* copy = Instantiate(object);
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->rateOverTime, 10.0f);
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->particleCount(), 0);

    // Emission ends but the pool is kept. The count after one more step matches because the
    // default lifetime outlasts the 0.6 s run so far.
    system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    const int left = system->particleCount();
    engine.Step(1, kFrame);
    EXPECT_EQ(system->particleCount(), left); // no new ones, the old ones live on
    EXPECT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, EffectsDrawInTheTransparentQueueWhateverTheirMaterial) {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    Material additive("Custom/MaskAdditive");
    GameObject* effect = GameObject::Create("Effect");
    auto* particles = effect->AddComponent<ParticleSystem>();
    // Holds the address of a local, which therefore has to outlive the Collect call below. The
    // trail is left without a material on purpose of comparison: both must land in the same queue.
    particles->SetSharedMaterial(&additive);
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    const std::vector<DrawItem> items = DrawList::Collect(*camera);
    ASSERT_EQ(items.size(), 2u);
    for (const DrawItem& item : items) EXPECT_EQ(item.queue, RenderQueue::Transparent);
    (void)particles;
    (void)trail;
}

TEST(TrailRendererTest, KeepsPointsForItsTimeAddedAtItsMinimumDistance) {
    testing::TestEngine engine;
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->minVertexDistance = 0.5f;
    for (int frame = 0; frame < 6; ++frame) {
        // Moved before the step, so that the step samples the new position.
        trail->transform()->SetPosition({frame * 0.3f, 0, 0});
        engine.Step(1, kFrame);
    }
    // Points at x = 0, 0.6, 1.2 (0.3, 0.9 and 1.5 were too near); the one at 0 is older than 0.35 s.
    ASSERT_EQ(trail->positionCount(), 2);
    // Index 0 is the oldest point kept. The point at 0.6 was added in the third step and is 0.3 s
    // old here, while the one at 0 is 0.5 s old and past the limit of 0.35 s.
    EXPECT_FLOAT_EQ(trail->GetPosition(0).x, 0.6f);
    EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 1.2f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
} // namespace engine
