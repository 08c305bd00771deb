#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Clones the tree of `original` under `parent` (or as a root of the active scene) keeping
// the local pose. The copy is named original name + "(Clone)"; tags, layers and activity are
// copied; each component is copied by its copy constructor; Refs in the copy that point into
// the original tree point into the copy. Awake/OnEnable run on the copy if it is active.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Clones the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) requires(std::is_base_of_v<Component, T>) {
    return Object::Instantiate(original, parent);
}

} // namespace engine
