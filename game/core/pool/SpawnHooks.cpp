/*
 * Prefers a hook when one is set and falls back to the engine otherwise; the hooks are static, so
 * setting one affects every caller of these two functions.
 */
#include "game/core/pool/SpawnHooks.h"

#include "engine/core/Instantiate.h"

namespace Game::Pool {

engine::GameObject* SpawnHooks::Instantiate(engine::GameObject* original, const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
    if (instantiate) return instantiate(original, position, rotation);
    return engine::Instantiate(original, position, rotation);
}

void SpawnHooks::Destroy(engine::GameObject* object) {
    if (destroy) {
        destroy(object);
        return;
    }
    engine::Object::Destroy(object);
}

} // namespace Game::Pool
