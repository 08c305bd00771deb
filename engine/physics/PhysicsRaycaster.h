#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerRaycaster.h"

namespace engine {

class Camera;

// Lets the event system send pointer events to 3D colliders: while enabled, the nearest
// collider (triggers included) that the Camera on this object sees along its ray through the
// pointer, within the camera's culling mask, `eventMask` and far plane, is the pointer's target.
// Cameras of greater depth are asked first.
class PhysicsRaycaster : public Behaviour, public ui::PointerRaycaster {
public:
    PhysicsRaycaster() = default;
    PhysicsRaycaster(const PhysicsRaycaster& other) : Behaviour(other), eventMask(other.eventMask) {}

    int eventMask = -1;

    GameObject* RaycastPointer(const Vector2& screenPoint) const override;
    float sortOrder() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
