#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace Game {

// The local pose of a transform, to restore it after re-parenting.
struct TransformSnapshot {
    engine::Vector3 localPosition{0.0f};
    engine::Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 localScale{1.0f};

    static TransformSnapshot Capture(const engine::Transform& transform);
    void ApplyTo(engine::Transform& transform) const;
};

} // namespace Game
