/*
 * Gives each engine object its id and a shared handle, and forwards destruction and cloning to the
 * World and the free Instantiate. The handle can outlive the object, so a holder sees a null
 * pointer instead of a dangling one.
 */
#include "engine/core/Object.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"

#include <atomic>

namespace engine {

namespace {

int NextInstanceId() {
    // Atomic, so objects built on different threads still get different ids.
    static std::atomic<int> next{1};
    return next++;
}

} // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string objectName)
    : name(std::move(objectName)), instanceId_(NextInstanceId()), handle_(std::make_shared<ObjectHandle>()) {
    handle_->object = this;
}

Object::Object(const Object& other) : Object(other.name) {}

Object::~Object() { handle_->object = nullptr; }

// Clears the handle while the object's memory still exists; the destructor clears it again without
// effect.
void Object::Invalidate() { handle_->object = nullptr; }

void Object::Destroy(Object* object, float delay) { World::Get().Destroy(object, delay); }

void Object::DestroyImmediate(Object* object) { World::Get().DestroyImmediate(object); }

void Object::DontDestroyOnLoad(Object* object) { World::Get().DontDestroyOnLoad(object); }

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    return engine::Instantiate(original, parent);
}

void Destroy(Object* object, float delay) { Object::Destroy(object, delay); }

void DestroyImmediate(Object* object) { Object::DestroyImmediate(object); }

void DontDestroyOnLoad(Object* object) { Object::DontDestroyOnLoad(object); }

} // namespace engine
