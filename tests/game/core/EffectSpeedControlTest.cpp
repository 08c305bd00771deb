/*
 * Steps effect components through simulated time and checks speed scaling, timed destruction and
 * timed rotation. Object lifetime is watched through engine::Ref, which turns false once the
 * object is destroyed, where a raw pointer would dangle.
 */
#include "game/core/effects/EffectSpeedControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/core/effects/AutoDestroy.h"
#include "game/core/effects/Rotator.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectSpeedControlTest, SpeedReachesDescendantsAndDoubleSpeedEndsAfterHalfASecond) {
    engine::testing::TestEngine engine;
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    engine::GameObject* child = engine::GameObject::Create("Sparks", effect->transform());
    auto* particles = child->AddComponent<engine::ParticleSystem>();
    auto* animator = effect->AddComponent<engine::Animator>();
    // The speed must be set before the control first becomes active, so the object is switched off
    // while the component is added.
    effect->SetActive(false);
    auto* control = effect->AddComponent<EffectSpeedControl>();
    control->mSpeed = 2.0f;
    effect->SetActive(true);
    engine::Ref<engine::GameObject> alive = effect;
    engine.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(particles->simulationSpeed, 2.0f);
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
    engine.Step(4, 0.1f); // 0.5 s
    EXPECT_TRUE(alive);
    // The object still exists at 0.5 s and is gone after the frame that reaches 0.6 s.
    engine.Step(1, 0.1f);
    EXPECT_FALSE(alive);
}

TEST(AutoDestroyTest, ReArmsOnEveryEnableAndCallsBackWhenDestroyed) {
    engine::testing::TestEngine engine;
    engine::GameObject* object = engine::GameObject::Create("Hit");
    auto* destroy = object->AddComponent<Game::Battles::AutoDestroy>();
    bool called = false;
    destroy->onDestroy = [&] { called = true; };
    engine.Step(15, 0.1f);
    object->SetActive(false);
    object->SetActive(true);
    engine::Ref<engine::GameObject> alive = object;
    // This makes 3.0 s since creation but 1.5 s since the object was enabled again, so it survives
    // only if enabling restarts the countdown. Six more frames reach 2.1 s and destroy it.
    engine.Step(15, 0.1f);
    EXPECT_TRUE(alive);
    engine.Step(6, 0.1f);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(called);
}

TEST(RotatorTest, TurnsOnItsTimerUntilDisabled) {
    engine::testing::TestEngine engine;
    engine::GameObject* object = engine::GameObject::Create("Fan");
    object->SetActive(false);
    object->AddComponent<Rotator>()->y = 1.0f;
    object->SetActive(true);
    engine.Step(10, 0.0167f);
    const float turned = object->transform()->localEulerAngles().y;
    // One unit per timer tick gives about ten over these ten frames; the margin of one allows for
    // how ticks fall against frames.
    EXPECT_GE(turned, 9.0f);
    EXPECT_LE(turned, 11.0f);
    object->SetActive(false);
    object->SetActive(true);
    object->GetComponent<Rotator>()->SetEnabled(false);
    engine.Step(10, 0.0167f);
    // The allowance of 1.5 leaves room for one more tick around the restart, far below the ten or
    // so that a running timer would add.
    EXPECT_LE(object->transform()->localEulerAngles().y, turned + 1.5f);
}

} // namespace
