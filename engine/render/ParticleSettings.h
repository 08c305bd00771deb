#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,
    StopEmitting
};

// Local: particles move with the emitter's transform; World: they stay where they were emitted.
enum class ParticleSystemSimulationSpace {
    Local,
    World
};

// Where particles start and which way they fly (local axes of the emitter; cones open along +z).
enum class ParticleSystemShapeType {
    Point,  // from the origin, in every direction
    Sphere, // inside a sphere of `shapeRadius`, outwards
    Cone,   // from a disc of `shapeRadius`, within `shapeAngle` degrees of +z
    Circle, // on a disc of `shapeRadius` in the xy plane, outwards in that plane
    Box     // inside `shapeBox`, along +z
};

// `count` particles at `time` seconds of each emission cycle, repeated `cycleCount` times
// every `repeatInterval` seconds.
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

// A value drawn between `min` and `max` for each particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr ParticleRange(float constant = 0.0f) : min(constant), max(constant) {}
    constexpr ParticleRange(float low, float high) : min(low), max(high) {}
};

// Keys over a particle's normalised age (0 at birth, 1 at death), linear in between; the
// first and last keys hold outside them. No keys: `fallback`.
template <class T>
struct ParticleKeys {
    std::vector<std::pair<float, T>> keys;

    T Evaluate(float age, const T& fallback) const {
        if (keys.empty()) return fallback;
        if (age <= keys.front().first) return keys.front().second;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const auto& [t1, v1] = keys[i];
            if (age > t1) continue;
            const auto& [t0, v0] = keys[i - 1];
            const float f = t1 > t0 ? (age - t0) / (t1 - t0) : 1.0f;
            return Mix(v0, v1, f);
        }
        return keys.back().second;
    }

private:
    static float Mix(float a, float b, float f) { return a + (b - a) * f; }
    static Color Mix(const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); }
};

// What an emitter makes: timing, emission, shape and the particles' start values and change
// over their life. Copied with the emitter; the live particles are not.
struct ParticleSettings {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    // Seeds the emitter's own generator at every Play, so a run repeats exactly.
    unsigned randomSeed = 0;

    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    ParticleSystemShapeType shape = ParticleSystemShapeType::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;
    Vector3 shapeBox{1.0f, 1.0f, 1.0f};

    ParticleKeys<Color> colorOverLifetime; // multiplies startColor
    ParticleKeys<float> sizeOverLifetime;  // multiplies the start size
};

} // namespace engine
