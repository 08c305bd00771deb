/*
 * Moves a pooled label along with a world object, adding its own drift, until its lifetime is over
 * and it returns to the pool.
 */
#include "game/townkit/UICollect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/townkit/BEObjectPool.h"

#include <algorithm>

namespace BE {

namespace {

constexpr float kFadeRate = 3.0f; // fades in the last third of its life

} // namespace

void UICollect::Init(engine::Transform* target, const engine::Vector3& offset) {
    tr = transform();
    trObject = target;
    vOffset = offset;
    // A reused label still carries its last age and drift, so both are reset. The zero step then
    // places it at once.
    age = 0.0f;
    Step(0.0f);
}

void UICollect::Update() { Step(engine::Time::deltaTime()); }

void UICollect::Step(float dt) {
    age += dt;
    if (age > lifeTime) {
        BEObjectPool::Instance()->Unspawn(gameObject());
        return;
    }
    // With a lifetime of 1, an age of 0.5 gives 1.5, clamped to 1, and an age of 0.9 gives 0.3.
    if (groupRoot) groupRoot->alpha = std::clamp((1.0f - age / lifeTime) * kFadeRate, 0.0f, 1.0f);
    vOffset += velocity * dt;
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera or target the label stays where it is but still ages, so it does get back
    // to the pool.
    if (!camera || !trObject) return;
    transform()->SetPosition(camera->WorldToScreenPoint(trObject->position() + vOffset));
}

} // namespace BE
