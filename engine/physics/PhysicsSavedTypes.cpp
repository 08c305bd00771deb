/*
 * Lists which fields of colliders and rigid bodies are saved, and under which names. Each function
 * fills a field list with name and member pairs, and Register hands these functions over together
 * with the component's type name.
 */
#include "engine/physics/PhysicsSavedTypes.h"

#include "engine/core/SavedComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Shared by the three collider lists: a pointer to a member of the Collider base serves each
// derived type T.
template <class T>
void ColliderFields(SavedFieldList<T>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger);
}

void BoxFields(SavedFieldList<BoxCollider>& fields) {
    ColliderFields(fields);
    fields.Add("center", &BoxCollider::center).Add("size", &BoxCollider::size);
}

void SphereFields(SavedFieldList<SphereCollider>& fields) {
    ColliderFields(fields);
    fields.Add("center", &SphereCollider::center).Add("radius", &SphereCollider::radius);
}

void MeshFields(SavedFieldList<MeshCollider>& fields) {
    ColliderFields(fields);
    fields.Add("sharedMesh", &MeshCollider::sharedMesh).Add("convex", &MeshCollider::convex);
}

void BodyFields(SavedFieldList<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::mass).Add("drag", &Rigidbody::drag).Add("angularDrag", &Rigidbody::angularDrag);
    fields.Add("useGravity", &Rigidbody::useGravity).Add("isKinematic", &Rigidbody::isKinematic);
    fields.Add("constraints", &Rigidbody::constraints)
        .Add("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
    fields.Add("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

} // namespace

// The calls are chained with &&, so a failed registration stops those after it and the result is
// false; true means that all four types were accepted.
bool PhysicsSavedTypes::Register() {
    return SavedComponents::Register<BoxCollider>("BoxCollider", &BoxFields) &&
           SavedComponents::Register<SphereCollider>("SphereCollider", &SphereFields) &&
           SavedComponents::Register<MeshCollider>("MeshCollider", &MeshFields) &&
           SavedComponents::Register<Rigidbody>("Rigidbody", &BodyFields);
}

} // namespace engine
