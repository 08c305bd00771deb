#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

using Quaternion = glm::quat;

// Rotations in degrees, applied about z, then x, then y (the usual engine order).
class QuaternionUtil {
public:
    static Quaternion identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // Angles in [0, 360).
    static Vector3 EulerAngles(const Quaternion& rotation);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
};

} // namespace engine
