#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace Game::Pool {

// Replaceable instantiate and destroy steps of every spawn pool; plain engine
// instantiation and destruction when unset.
class SpawnHooks {
public:
    using InstantiateHook =
        std::function<engine::GameObject*(engine::GameObject*, const engine::Vector3&, const engine::Quaternion&)>;
    using DestroyHook = std::function<void(engine::GameObject*)>;

    static inline InstantiateHook instantiate;
    static inline DestroyHook destroy;

    static engine::GameObject* Instantiate(engine::GameObject* original, const engine::Vector3& position,
                                           const engine::Quaternion& rotation);
    static void Destroy(engine::GameObject* object);
};

} // namespace Game::Pool
