/*
 * Pushes one playback speed through an object tree and counts down the object's remaining life at
 * that same speed.
 */
#include "game/core/effects/EffectSpeedControl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

void EffectSpeedControl::SetSpeed(float speed) {
    mSpeed = speed;
    ApplySpeed(gameObject());
}

void EffectSpeedControl::ApplySpeed(engine::GameObject* object) {
    // An Animation keeps a speed for each of its states, so all are set; Animator and
    // ParticleSystem have one each.
    if (auto* animation = object->GetComponent<engine::Animation>()) {
        for (engine::AnimationState& state : animation->states()) state.speed = mSpeed;
    }
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->speed = mSpeed;
    if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->simulationSpeed = mSpeed;
    for (engine::Transform* child : object->transform()->children()) ApplySpeed(child->gameObject());
}

void EffectSpeedControl::Update() {
    // A time that starts at zero or below switches off the countdown, so the object stays. With 1
    // s and speed 2 it goes after about 0.5 s; at speed 0 the countdown stands still.
    if (mTime <= 0.0f) return;
    mTime -= engine::Time::deltaTime() * mSpeed;
    if (mTime < 0.0f) engine::Object::Destroy(gameObject());
}
