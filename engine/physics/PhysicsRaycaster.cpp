/*
 * Finds the 3D object under a screen point by casting a ray from the Camera on the same object. It
 * is registered with the event system from OnEnable to OnDisable, and without a usable camera it
 * answers with no target.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

GameObject* PhysicsRaycaster::RaycastPointer(const Vector2& screenPoint) const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled() || !camera->pixelRect().Contains(screenPoint)) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    RaycastHit hit;
    // A layer must be in both masks to be hit, and the far plane distance limits the ray's length.
    if (!Physics::Raycast(ray, hit, camera->farClipPlane, camera->cullingMask & eventMask)) return nullptr;
    return hit.collider->gameObject();
}

float PhysicsRaycaster::sortOrder() const {
    const Camera* camera = GetComponent<Camera>();
    return camera ? camera->depth : 0.0f;
}

void PhysicsRaycaster::OnEnable() {
    ui::UISystem::EnsureRegistered();
    ui::EventSystem::current().AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() { ui::EventSystem::current().RemoveRaycaster(this); }

} // namespace engine
