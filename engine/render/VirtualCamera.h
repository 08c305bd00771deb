#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;

// A camera pose for a camera brain: while it is live (enabled on an active object, of the highest
// priority among those, the last enabled winning a tie) the brain's camera takes its position,
// rotation and field of view. It can follow a target at an offset and keep looking at another.
class VirtualCamera : public Behaviour {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other) = default;

    int priority = 10;
    float fieldOfView = 60.0f; // vertical, degrees
    Ref<Transform> follow;
    Vector3 followOffset{0.0f};
    Ref<Transform> lookAt;

    // The live virtual camera, or none.
    static VirtualCamera* Live();
    // Moves to `follow` plus the offset and turns to `lookAt`, each when set.
    void UpdatePose();
    // Puts `camera` at this pose with this field of view.
    void ApplyTo(Camera& camera) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
