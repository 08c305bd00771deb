/*
 * Gives game code access to a body that Bullet simulates. Velocity, sleep and wake calls look up
 * the Bullet body in PhysicsWorld each time and act on it at once, so they must cope with finding
 * none. Forces and torques only add to pending sums held here, while pose calls go through the
 * transform. Enabling and disabling add the component to the world and take it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }

} // namespace

// Copies the settings only: queued pushes and stored velocities start at zero, so a copy doesn't
// inherit motion.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), mass(other.mass), drag(other.drag), angularDrag(other.angularDrag),
      useGravity(other.useGravity), isKinematic(other.isKinematic), constraints(other.constraints),
      collisionDetectionMode(other.collisionDetectionMode), maxAngularVelocity(other.maxAngularVelocity) {}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = PhysicsWorld::Get().BulletBody(*this);
    // The live Bullet value wins; the stored one answers only while there is no Bullet body.
    return body ? FromBullet(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* body = PhysicsWorld::Get().BulletBody(*this)) {
        body->setLinearVelocity(ToBullet(velocity));
        // Setting a velocity doesn't wake a Bullet body by itself; true forces activation even for
        // kinematic ones.
        body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = PhysicsWorld::Get().BulletBody(*this);
    return body ? FromBullet(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* body = PhysicsWorld::Get().BulletBody(*this)) {
        body->setAngularVelocity(ToBullet(velocity));
        body->activate(true);
    }
}

Vector3 Rigidbody::position() const { return transform()->position(); }

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::MovePosition(const Vector3& position) { transform()->SetPosition(position); }

void Rigidbody::MoveRotation(const Quaternion& rotation) { transform()->SetRotation(rotation); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        // Scaled by the step at the time of the call: a force of 10 with a 0.02 s step queues an
        // impulse of 0.2. Repeated calls add up.
        pendingImpulse_ += force * Time::fixedDeltaTime();
        break;
    case ForceMode::Acceleration:
        pendingVelocityChange_ += force * Time::fixedDeltaTime();
        break;
    case ForceMode::Impulse:
        pendingImpulse_ += force;
        break;
    case ForceMode::VelocityChange:
        pendingVelocityChange_ += force;
        break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        pendingAngularImpulse_ += torque * Time::fixedDeltaTime();
        break;
    case ForceMode::Acceleration:
        pendingAngularVelocityChange_ += torque * Time::fixedDeltaTime();
        break;
    case ForceMode::Impulse:
        pendingAngularImpulse_ += torque;
        break;
    case ForceMode::VelocityChange:
        pendingAngularVelocityChange_ += torque;
        break;
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = PhysicsWorld::Get().BulletBody(*this);
    // False also for a kinematic body or one outside the world.
    return body && !isKinematic && !body->isActive();
}

void Rigidbody::Sleep() {
    btRigidBody* body = PhysicsWorld::Get().BulletBody(*this);
    if (!body || isKinematic) return;
    // Cleared first, so a later wake-up starts from rest.
    body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = PhysicsWorld::Get().BulletBody(*this)) body->activate(true);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(*this); }

} // namespace engine
