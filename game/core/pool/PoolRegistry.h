#pragma once

#include "game/core/pool/SpawnPoolRegistry.h"

namespace Game::Pool {

// Holder of the one spawn-pool registry.
class PoolRegistry {
public:
    static SpawnPoolRegistry& Pools() {
        static SpawnPoolRegistry registry;
        return registry;
    }
};

} // namespace Game::Pool
