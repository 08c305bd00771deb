/*
 * Leaves a brick to physics except while the pointer holds it. Start finds the body, launches it
 * and gives the mesh a collider if it has none. A press makes the body kinematic, drag events then
 * place it directly, and the release hands it back to physics with a new push. Update returns a
 * brick that fell below y = 0 to the pack root.
 */
#include "game/build/DragObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "game/build/BoxRoot.h"

#include <algorithm>

namespace Game {

void DragObject::Tumble() {
    if (!rb) return;
    rb->AddTorque(
        {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)},
        engine::ForceMode::Impulse);
    rb->AddForce({0.0f, -kDropImpulse, 0.0f}, engine::ForceMode::Impulse);
}

void DragObject::Start() {
    rb = GetComponent<engine::Rigidbody>();
    Tumble();
    auto* renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    if (!renderer || renderer->GetComponent<engine::MeshCollider>()) return;
    auto* collider = renderer->gameObject()->AddComponent<engine::MeshCollider>();
    if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) collider->sharedMesh = filter->sharedMesh;
    // A mesh collider on a body that physics moves has to be convex.
    collider->convex = true;
}

void DragObject::DropAt(const engine::Vector3& point) {
    transform()->SetPosition(point);
    if (rb) rb->AddForce({0.0f, -kDropImpulse, 0.0f}, engine::ForceMode::Impulse);
}

void DragObject::Update() {
    if (transform()->position().y >= 0.0f) return;
    if (const auto* sorting = engine::Object::FindObjectOfType<BoxRoot>(); sorting && sorting->packRoot)
        DropAt(sorting->packRoot->position());
}

void DragObject::OnPointerDown(engine::ui::PointerEventData&) {
    if (const engine::Camera* camera = engine::Camera::main())
        screenPoint_ = camera->WorldToScreenPoint(transform()->position());
    if (rb) rb->isKinematic = true;
}

void DragObject::OnDrag(engine::ui::PointerEventData& eventData) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The depth is taken anew for each event because the brick has moved since the last one; it
    // puts the pointer at the brick's distance from the camera.
    screenPoint_ = camera->WorldToScreenPoint(transform()->position());
    const engine::Vector3 pointer =
        camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, screenPoint_.z});
    const engine::Vector3 base = transform()->parent() ? transform()->parent()->position() : engine::Vector3(0.0f);
    // With the parent at the origin, a pointer at x = 9.5, z = 13 gives the goal (8, 4, 12).
    const engine::Vector3 goal(std::clamp(pointer.x, base.x - 8.0f, base.x + 8.0f), kDragHeight,
                               std::clamp(pointer.z + 1.0f, base.z - 3.0f, base.z + 12.0f));
    // Closes a tenth of the gap per drag event: from 0 towards 8 it reaches 0.8, then 1.52.
    transform()->SetPosition(transform()->position() + (goal - transform()->position()) * kFollow);
    transform()->SetEulerAngles({0.0f, -45.0f, 0.0f});
}

void DragObject::OnPointerUp(engine::ui::PointerEventData&) {
    // Has to come before Tumble, as a kinematic body does not respond to forces.
    if (rb) rb->isKinematic = false;
    Tumble();
}

} // namespace Game
