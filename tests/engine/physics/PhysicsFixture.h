/*
 * Shared base for the physics tests: a fixture that owns an engine and builds boxes and bodies,
 * and a component that logs physics callbacks as text. Tests place objects, step the engine or
 * query it, then compare names or events.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::physics_test {

// Writes every physics callback it gets as "Enter:other", "CollisionExit:other", ...
class Recorder : public MonoBehaviour {
public:
    // Entries are in the order the callbacks arrived, so a test can compare the whole list.
    std::vector<std::string> events;
    // Stay callbacks can repeat in each step, which would make the list depend on the step count,
    // so they are recorded only on request.
    bool keepStay = false;

    void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(Collider* other) override {
        if (keepStay) Note("Stay", other);
    }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("CollisionEnter", collision.collider); }
    void OnCollisionStay(const Collision& collision) override {
        if (keepStay) Note("CollisionStay", collision.collider);
    }
    void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", collision.collider); }

    void Clear() { events.clear(); }

private:
    // A callback without a collider is logged as "none", so the event still appears in the list.
    void Note(const char* what, Collider* other) {
        events.push_back(std::string(what) + ":" + (other ? other->gameObject()->name : "none"));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    testing::TestEngine engine;

    // A box of `size` at `position`; with a body when `body` (kinematic when `kinematic`).
    static GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1.0f),
                           bool trigger = false) {
        // Only a collider is added here; a test that needs a Rigidbody passes the returned object
        // to AddBody.
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return object;
    }
    static Rigidbody* AddBody(GameObject* object, bool kinematic = false) {
        auto* body = object->AddComponent<Rigidbody>();
        body->isKinematic = kinematic;
        return body;
    }
    // One fixed step per frame.
    void StepFixed(int steps = 1) { engine.Step(steps, 0.02f); }
};

} // namespace engine::physics_test
