#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Game::Pool {

class SpawnPool;

// Every spawn pool by name, and callbacks waiting for a pool of a name to be added.
class SpawnPoolRegistry {
public:
    // A new pool on `owner` named `poolName` without the reserved word "Pool"; none when that
    // name is taken.
    SpawnPool* Create(const std::string& poolName, engine::GameObject* owner);
    SpawnPool* Get(const std::string& poolName) const;
    bool ContainsKey(const std::string& poolName) const;
    void Add(SpawnPool* pool);
    void Remove(SpawnPool* pool);
    void AddOnCreatedDelegate(const std::string& poolName, std::function<void(SpawnPool*)> callback);

private:
    std::map<std::string, engine::Ref<SpawnPool>> pools_;
    std::map<std::string, std::vector<std::function<void(SpawnPool*)>>> onCreated_;
};

} // namespace Game::Pool
