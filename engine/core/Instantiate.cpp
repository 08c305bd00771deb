/*
 * Clones object trees through the World, with an overload that also places the copy.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/World.h"

namespace engine {

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    return World::Get().Clone(*original, parent);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    // Runs after the clone is complete, so Awake and OnEnable on an active copy come before this
    // pose is set.
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

} // namespace engine
