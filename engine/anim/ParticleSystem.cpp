/*
 * Keeps an emitter's timing in a few flags and timers, which Play, Stop and Clear set and Advance
 * moves on. Emission waits out the start delay, runs for the duration or without end when looping,
 * and then leaves particles that count as alive until their lifetime has passed.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

// Copies the settings but no running state, so a copy begins stopped with its timers at zero.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), IAnimated(other), duration(other.duration), loop(other.loop), startDelay(other.startDelay),
      startLifetime(other.startLifetime), simulationSpeed(other.simulationSpeed), playOnAwake(other.playOnAwake) {}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Awake() {
    AnimationSystem::Register(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        AnimationSystem::Register(&system);
        // A system still emitting keeps its time; one whose particles are only dying out starts
        // over.
        if (system.emitting_) return;
        system.playing_ = true;
        system.emitting_ = true;
        system.delayLeft_ = system.startDelay;
        system.time_ = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        system.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.emitted_ = false;
        // Must come after the particles are dropped, because HasParticles reads emitted_.
        system.playing_ = system.HasParticles();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.emitted_ = false;
        if (!system.emitting_) system.playing_ = false;
    });
}

bool ParticleSystem::HasParticles() const { return emitted_ && sinceEmission_ < startLifetime; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return emitting_ || HasParticles();
    for (const ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (system->emitting_ || system->HasParticles()) return true;
    }
    return false;
}

void ParticleSystem::Advance(float delta) {
    if (!gameObject()->activeInHierarchy()) return;
    float step = delta * simulationSpeed;
    if (emitting_ && delayLeft_ > 0.0f) {
        delayLeft_ -= step;
        if (delayLeft_ > 0.0f) return;
        // The part of the step beyond the delay counts as emission: 0.1 s left and a step of 0.25
        // leave 0.15.
        step = -delayLeft_;
    }
    if (emitting_) {
        time_ += step;
        emitted_ = true;
        sinceEmission_ = 0.0f;
        if (!loop && time_ >= duration) {
            emitting_ = false;
            // Ages the last particles from the exact end of emission: duration 5 and time 5.2 give
            // 0.2.
            sinceEmission_ = time_ - duration;
        }
    } else {
        sinceEmission_ += step;
    }
    if (!emitting_) playing_ = HasParticles();
}

} // namespace engine
