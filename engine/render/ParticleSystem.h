#pragma once

#include <random>
#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

// One live particle; position and velocity in the emitter's simulation space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
};

// A particle emitter and the camera-facing quads of its particles. After `startDelay` it
// emits for `duration` seconds (or for ever when looping) at `rateOverTime` plus its bursts,
// from its shape; each particle lives `startLifetime` seconds, falls with gravity and takes
// its size and colour over its life. Time runs at the scaled frame time times
// `simulationSpeed`, after the updates. Particles are kept in a pool of `maxParticles`
// slots: a full pool emits nothing more. Drawn in the transparent queue with its material
// (additive when the shader's name holds "Additive", alpha-blended otherwise).
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) : Renderer(other), ParticleSettings(other) {}

    // Starts emitting from the start (after the start delay); a system that already emits goes on.
    void Play(bool withChildren = true);
    // Ends emission; with StopEmittingAndClear the live particles go too.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, as a burst would.
    void Emit(int count);
    // Emitting, or particles still live (on it or, with children, on any below it).
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && !HasParticles(); }
    // Seconds since the emission started (after the start delay).
    float time() const { return time_; }
    bool HasParticles() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // A particle's centre in world space, its size and colour at its age.
    Vector3 WorldPosition(const Particle& particle) const;
    // Carries particle positions to world space (identity for world simulation).
    Matrix4x4 simulationToWorld() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    // Moves the simulation on by `delta` seconds of scaled time (the frame does it).
    void Simulate(float delta);

    Bounds bounds() const override;
    int defaultRenderQueue() const override { return RenderQueue::Transparent; }

protected:
    void Awake() override;
    // With `playOnAwake`, every activation plays it again.
    void OnEnable() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);
    static void Register(ParticleSystem* system);
    static void SimulateAll();

    void EmitForStep(float from, float to);
    int BurstsBetween(float from, float to) const;
    void Spawn();
    void Age(float step);
    float Random01();

    bool playing_ = false;
    bool emitting_ = false;
    bool registered_ = false;
    float delayLeft_ = 0.0f;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::vector<Particle> particles_;
    std::mt19937 random_;

    static inline std::vector<Ref<ParticleSystem>> systems_;
};

} // namespace engine
