/*
 * Builds particle emitters in code: each public method adds a new particle system to the object it
 * is given, sets it up and hands back the pointer. The three one-shot effects start from a shared
 * base that fixes burst, lifetime, space and material, then set shape, speed, size and colour on
 * top. The looping one configures its own system from scratch, so a change to the shared base does
 * not reach it. Two of them also turn the object itself, and one moves it to another layer.
 */
#include "game/core/effects/EffectEmitters.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace {
constexpr const char* kAdditive = "Materials/ParticleAdditive";
const engine::Color kGold(1.0f, 0.82f, 0.3f, 1.0f);

// Fades from full colour to nothing over the particle's life.
engine::ParticleKeys<engine::Color> FadeOut(const engine::Color& color) {
    // The end key keeps the colour's red, green and blue and drops just its alpha, so the tint
    // does not shift while fading. Full colour holds for the first 60% of the life: with a
    // lifetime of 0.45 s the fade starts at 0.27 s.
    engine::Color clear = color;
    clear.a = 0.0f;
    return {{{0.0f, color}, {0.6f, color}, {1.0f, clear}}};
}
} // namespace

// Everything is emitted in one burst at time 0, and the rate of zero keeps more from following.
// Duration equals particle lifetime, and the particle cap equals the burst count, so raising the
// count needs no second edit.
engine::ParticleSystem* EffectEmitters::OneShot(engine::GameObject& effect, int count, float lifetime) {
    auto* particles = effect.AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = lifetime;
    particles->startLifetime = lifetime;
    particles->rateOverTime = 0.0f;
    particles->bursts = {{0.0f, count, 1, 0.01f}};
    particles->maxParticles = count;
    // In world space, particles already emitted stay where they are when the effect's object
    // moves.
    particles->simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // The material is set as shared, so changing its properties through one effect would show in
    // the others too.
    particles->SetSharedMaterial(engine::Resources::Load<engine::Material>(kAdditive));
    return particles;
}

engine::ParticleSystem* EffectEmitters::BrickPush(engine::GameObject& effect) {
    engine::ParticleSystem* particles = OneShot(effect, 14, 0.45f);
    particles->shape = engine::ParticleSystemShapeType::Sphere;
    particles->shapeRadius = 0.3f;
    // At up to 1.4 units per second for 0.45 s, a particle's start speed carries it at most 0.63
    // units.
    particles->startSpeed = engine::ParticleRange(0.6f, 1.4f);
    particles->startSize = engine::ParticleRange(0.12f, 0.22f);
    particles->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);
    particles->sizeOverLifetime.keys = {{0.0f, 0.6f}, {1.0f, 1.4f}};
    particles->colorOverLifetime = FadeOut(engine::Color::white());
    return particles;
}

engine::ParticleSystem* EffectEmitters::BrickCorrect(engine::GameObject& effect) {
    engine::ParticleSystem* particles = OneShot(effect, 20, 0.6f);
    particles->shape = engine::ParticleSystemShapeType::Circle;
    particles->shapeRadius = 0.2f;
    particles->startSpeed = engine::ParticleRange(1.2f, 2.0f);
    particles->startSize = engine::ParticleRange(0.08f, 0.16f);
    particles->gravityModifier = -0.15f; // sparks drift up
    particles->startColor = kGold;
    particles->sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    particles->colorOverLifetime = FadeOut(engine::Color::white());
    effect.transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // the ring lies flat
    return particles;
}

engine::ParticleSystem* EffectEmitters::RewardBurst(engine::GameObject& effect) {
    effect.layer = engine::LayerMask::NameToLayer("UI"); // drawn by the UI camera, over the window
    engine::ParticleSystem* particles = OneShot(effect, 36, 0.9f);
    particles->shape = engine::ParticleSystemShapeType::Circle;
    particles->shapeRadius = 0.1f;
    particles->startSpeed = engine::ParticleRange(2.0f, 4.0f);
    particles->startSize = engine::ParticleRange(0.15f, 0.35f);
    particles->gravityModifier = 0.2f;
    particles->startColor = kGold;
    particles->sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    particles->colorOverLifetime = FadeOut(engine::Color::white());
    return particles;
}

engine::ParticleSystem* EffectEmitters::Celebration(engine::GameObject& effect) {
    auto* particles = effect.AddComponent<engine::ParticleSystem>();
    particles->loop = true;
    particles->duration = 2.0f;
    particles->rateOverTime = 40.0f;
    particles->bursts = {{0.0f, 30, 1, 0.01f}};
    particles->startLifetime = 2.2f;
    // Leaves headroom: 40 per second living 2.2 s gives 88 particles, and two overlapping bursts
    // of 30 bring that to 148.
    particles->maxParticles = 200;
    particles->shape = engine::ParticleSystemShapeType::Cone;
    particles->shapeRadius = 0.5f;
    particles->shapeAngle = 30.0f;
    particles->startSpeed = engine::ParticleRange(5.0f, 8.0f);
    particles->startSize = engine::ParticleRange(0.15f, 0.3f);
    particles->gravityModifier = 0.6f;
    particles->simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Gold turns to pink, then blue; the last two keys share one blue and differ in alpha, so the
    // final 30% is a pure fade.
    particles->colorOverLifetime = {{{0.0f, kGold},
                                     {0.35f, engine::Color(1.0f, 0.35f, 0.55f, 1.0f)},
                                     {0.7f, engine::Color(0.35f, 0.7f, 1.0f, 1.0f)},
                                     {1.0f, engine::Color(0.35f, 0.7f, 1.0f, 0.0f)}}};
    particles->SetSharedMaterial(engine::Resources::Load<engine::Material>(kAdditive));
    effect.transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // the cone opens upwards
    return particles;
}
