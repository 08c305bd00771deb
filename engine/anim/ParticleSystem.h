#pragma once

#include "engine/anim/IAnimated.h"
#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,
    StopEmitting
};

// A particle emitter kept to its timing: after `startDelay` it emits for `duration` seconds
// (or for ever when looping); particles live `startLifetime` seconds. Time runs at the
// scaled frame time times `simulationSpeed`. Alive while emitting or while particles live.
class ParticleSystem : public Component, public IAnimated {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && !HasParticles(); }
    // Seconds since the emission started (after the start delay).
    float time() const { return time_; }
    bool HasParticles() const;

    void Advance(float delta) override;

protected:
    void Awake() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);

    bool playing_ = false;
    bool emitting_ = false;
    float delayLeft_ = 0.0f;
    float time_ = 0.0f;
    float sinceEmission_ = 0.0f; // time since particles were last emitted
    bool emitted_ = false;
};

} // namespace engine
