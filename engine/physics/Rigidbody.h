#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ForceMode {
    Force,
    Acceleration,
    Impulse,
    VelocityChange
};

enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

// Axes a body may not move along or turn about; combine with `|`.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints axis) {
    return (static_cast<int>(set) & static_cast<int>(axis)) != 0;
}

// The body that moves its object and the colliders on it and its children. A dynamic body is
// moved by the simulation (its object's pose is written each fixed step; setting the pose
// from outside teleports it); a kinematic body follows its object's pose and pushes dynamic
// ones. Fields take effect at the next fixed step.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Radians per second; faster spins are slowed to it each fixed step.
    float maxAngularVelocity = 7.0f;

    Vector3 velocity() const;
    // Sets the linear velocity and wakes the body.
    void SetVelocity(const Vector3& velocity);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the object (and the body) to the pose at once.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Queue a push applied at the next fixed step and wake the body (dynamic bodies only);
    // a Force or Acceleration acts for one fixed step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    // Puts the body to sleep until something touches or pushes it.
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // Pushes queued for the next fixed step, as impulses and velocity changes.
    Vector3 pendingImpulse_{0.0f};
    Vector3 pendingVelocityChange_{0.0f};
    Vector3 pendingAngularImpulse_{0.0f};
    Vector3 pendingAngularVelocityChange_{0.0f};
    // Velocities while the body is outside the world.
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
};

} // namespace engine
