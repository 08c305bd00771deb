/*
 * Simulates particle emitters on the CPU. Awake and Play enter a system in a shared list, and one
 * engine step walks that list and calls Simulate on each live entry. Simulate ages the existing
 * particles, uses up the start delay, then turns the elapsed slice of emission time into a count
 * from the rate and the bursts, which Emit spawns one by one. Play itself spawns nothing; the
 * first particles come with a later Simulate.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
const Vector3 kGravity(0.0f, -9.81f, 0.0f);

Vector3 OnDisc(float angle, float radius) { return {std::cos(angle) * radius, std::sin(angle) * radius, 0.0f}; }
} // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

// The first call adds the shared simulation step and the reset hook. The registered_ flag keeps a
// system from being listed, and so simulated, twice, which lets both Awake and Play call this.
void ParticleSystem::Register(ParticleSystem* system) {
    static bool systemAdded = false;
    if (!systemAdded) {
        systemAdded = true;
        Engine::AddSystem(FramePhase::AfterUpdate, "particles", &ParticleSystem::SimulateAll, 10);
        Engine::AddResetHook([] { systems_.clear(); });
    }
    if (system->registered_) return;
    system->registered_ = true;
    systems_.emplace_back(system);
}

void ParticleSystem::SimulateAll() {
    const float delta = Time::deltaTime();
    // The count is taken first and entries are reached by index, so the list may grow during the
    // walk; a system added meanwhile waits for the next frame.
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Ref<ParticleSystem> entry = systems_[i];
        if (entry) entry->Simulate(delta);
    }
    // Entries of destroyed systems are dropped after the walk, so no index shifts under it.
    std::erase_if(systems_, [](const Ref<ParticleSystem>& entry) { return !entry; });
}

void ParticleSystem::Awake() { Register(this); }

void ParticleSystem::OnEnable() {
    // The base call enters this in the renderer registry; without it the system would simulate but
    // not be listed for drawing.
    Renderer::OnEnable();
    if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        Register(&system);
        // Returning here leaves the clock, the carry and the random sequence of a running system
        // untouched.
        if (system.emitting_) return;
        system.playing_ = true;
        system.emitting_ = true;
        system.delayLeft_ = system.startDelay;
        system.time_ = 0.0f;
        system.rateCarry_ = 0.0f;
        // Seeding on each start makes a run draw the same random sequence for the same randomSeed.
        system.random_.seed(system.randomSeed);
        system.particles_.reserve(static_cast<std::size_t>(std::max(0, system.maxParticles)));
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        system.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.particles_.clear();
        // A stopped system with live particles still counts as playing; Simulate ends that when
        // the last one dies. The clearing above must come first for this test to see it.
        system.playing_ = system.HasParticles();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.particles_.clear();
        if (!system.emitting_) system.playing_ = false;
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    if (HasParticles()) playing_ = true;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return emitting_ || HasParticles();
    for (const ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (system->emitting_ || system->HasParticles()) return true;
    }
    return false;
}

void ParticleSystem::Simulate(float delta) {
    if (!gameObject()->activeInHierarchy()) return;
    float step = delta * simulationSpeed;
    // Ageing comes before emission, so particles born in this step start at age zero and first
    // move in the next one.
    Age(step);
    if (emitting_ && delayLeft_ > 0.0f) {
        delayLeft_ -= step;
        if (delayLeft_ > 0.0f) return;
        // The part of the step beyond the delay goes to emission: with 0.2 left and a step of 0.3,
        // delayLeft_ becomes -0.1 and 0.1 seconds are emitted.
        step = -delayLeft_;
    }
    if (emitting_) {
        const float from = time_;
        time_ += step;
        // A one-shot system emits only up to its duration: going from 4.9 to 5.1 with a duration
        // of 5 covers 4.9 to 5.0, and then emission ends.
        const float end = loop ? time_ : std::min(time_, duration);
        EmitForStep(from, end);
        if (!loop && time_ >= duration) emitting_ = false;
    }
    if (!emitting_) playing_ = HasParticles();
}

void ParticleSystem::Age(float step) {
    const Vector3 gravity = kGravity * gravityModifier * step;
    // Local particles store velocity in the emitter's axes, so world-down gravity is turned into
    // those axes to keep them falling down when the emitter is rotated.
    const Vector3 fall = simulationSpace == ParticleSystemSimulationSpace::World
                             ? gravity
                             : transform()->InverseTransformDirection(gravity);
    std::erase_if(particles_, [&](Particle& particle) {
        particle.age += step;
        if (particle.age >= particle.lifetime) return true;
        particle.velocity += fall;
        particle.position += particle.velocity * step;
        return false;
    });
}

void ParticleSystem::EmitForStep(float from, float to) {
    if (to <= from) return;
    // The fraction of a particle left over is carried on: at a rate of 10 and steps of 0.25, the
    // carry reaches 2.5, emits 2 and keeps 0.5, and the next step reaches 3.0 and emits 3.
    rateCarry_ += rateOverTime * (to - from);
    const int fromRate = static_cast<int>(rateCarry_ + 1e-4f); // steps that add up to a whole count make it
    rateCarry_ -= static_cast<float>(fromRate);
    Emit(fromRate + BurstsBetween(from, to));
}

// Bursts whose moment falls in [from, to), every emission cycle counted.
int ParticleSystem::BurstsBetween(float from, float to) const {
    if (bursts.empty() || duration <= 0.0f) return 0;
    int count = 0;
    // A looping step may span several cycles: with a duration of 2, a step from 1.9 to 2.1 checks
    // cycles 0 and 1, so a burst at time 0 fires at 2.0.
    const int firstCycle = loop ? static_cast<int>(std::floor(from / duration)) : 0;
    const int lastCycle = loop ? static_cast<int>(std::floor(to / duration)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float start = static_cast<float>(cycle) * duration;
        for (const ParticleBurst& burst : bursts) {
            for (int repeat = 0; repeat < std::max(1, burst.cycleCount); ++repeat) {
                const float local = burst.time + static_cast<float>(repeat) * burst.repeatInterval;
                const float at = start + local;
                // The half-open range counts a burst on the border of two steps once, in the later
                // step. Repeats that fall beyond the duration are left out.
                if (local <= duration && at >= from && at < to) count += burst.count;
            }
        }
    }
    return count;
}

// Keeps the top 24 of the generator's 32 bits and divides by 2^24. A float holds each such value
// exactly, so the result stays below 1.
float ParticleSystem::Random01() { return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f); }

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const float turn = 2.0f * std::numbers::pi_v<float> * Random01();
    // The square root spreads points evenly over a disc's area: a quarter of the draws land within
    // half the radius.
    const float spread = std::sqrt(Random01());
    Vector3 position(0.0f), direction(0.0f, 0.0f, 1.0f);
    switch (shape) {
    case ParticleSystemShapeType::Point:
    case ParticleSystemShapeType::Sphere: {
        // A uniform height with a uniform turn gives directions spread evenly over the sphere. The
        // cube root below does the same for volume: a draw of 0.125 lands at half the radius.
        const float z = 2.0f * Random01() - 1.0f;
        direction = OnDisc(turn, std::sqrt(std::max(0.0f, 1.0f - z * z)));
        direction.z = z;
        if (shape == ParticleSystemShapeType::Sphere) position = direction * shapeRadius * std::cbrt(Random01());
        break;
    }
    case ParticleSystemShapeType::Cone: {
        const Vector3 onDisc = OnDisc(turn, spread);
        position = onDisc * shapeRadius;
        // The tilt grows from zero at the centre to shapeAngle at the rim. The clamp keeps the
        // tangent finite, as it has no bound near 90 degrees.
        const float tilt = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
        direction = glm::normalize(Vector3(onDisc.x * tilt, onDisc.y * tilt, 1.0f));
        break;
    }
    case ParticleSystemShapeType::Circle:
        position = OnDisc(turn, spread * shapeRadius);
        direction = OnDisc(turn, 1.0f);
        break;
    case ParticleSystemShapeType::Box:
        position = (Vector3(Random01(), Random01(), Random01()) - 0.5f) * shapeBox;
        break;
    }
    const float speed = startSpeed.min + (startSpeed.max - startSpeed.min) * Random01();
    Particle particle;
    // The lower limit keeps the division by lifetime in SizeOf and ColorOf away from zero.
    particle.lifetime = std::max(1e-4f, startLifetime);
    particle.startSize = startSize.min + (startSize.max - startSize.min) * Random01();
    particle.startColor = startColor;
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        particle.position = transform()->TransformPoint(position);
        // Only the rotation is applied, so the emitter's scale moves the start position but does
        // not change the speed.
        particle.velocity = transform()->rotation() * direction * speed;
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
    particles_.push_back(particle);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    return transform()->TransformPoint(particle.position);
}

Matrix4x4 ParticleSystem::simulationToWorld() const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) return Matrix4x4(1.0f);
    return transform()->localToWorldMatrix();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * sizeOverLifetime.Evaluate(particle.age / particle.lifetime, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color over = colorOverLifetime.Evaluate(particle.age / particle.lifetime, Color::white());
    const Color& c = particle.startColor;
    return {c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
}

// Never culled: particles fly beyond any fixed box; the centre orders it among the transparent items.
Bounds ParticleSystem::bounds() const { return {transform()->position(), Vector3(0.0f)}; }

} // namespace engine
