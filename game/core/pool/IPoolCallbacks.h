#pragma once

namespace engine {
class GameObject;
}

namespace Game::Pool {

class SpawnPool;

// Told after its copy was handed out by a spawn pool.
class IPoolSpawnCallback {
public:
    virtual ~IPoolSpawnCallback() = default;
    virtual void OnPoolSpawn(SpawnPool* pool) = 0;
};

// Told when its copy is taken back, before the copy is switched off.
class IPoolDespawnCallback {
public:
    virtual ~IPoolDespawnCallback() = default;
    virtual void OnPoolDespawn() = 0;
};

// Switches a copy on and off in place of activating and deactivating its object.
class IPoolActivator {
public:
    virtual ~IPoolActivator() = default;
    virtual void SpawnFunction(engine::GameObject* object) = 0;
    virtual void DespawnFunction(engine::GameObject* object) = 0;
};

} // namespace Game::Pool
