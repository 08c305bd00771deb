/*
 * Creates spawn pools under a cleaned name and maps names to pools. Create only builds the
 * component; a pool can be found once Add has stored it, and Add then runs the callbacks
 * registered for that name. An entry whose reference has become empty counts as free.
 */
#include "game/core/pool/SpawnPoolRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/core/pool/SpawnPool.h"

namespace Game::Pool {

SpawnPool* SpawnPoolRegistry::Create(const std::string& poolName, engine::GameObject* owner) {
    std::string name = poolName;
    if (name.find("Pool") != std::string::npos) {
        // The search restarts after each erase because a removal can join letters into a new
        // match: "PoPoolol" becomes "Pool" and then an empty name.
        for (std::size_t at = name.find("Pool"); at != std::string::npos; at = name.find("Pool")) name.erase(at, 4);
        engine::Debug::LogWarning(engine::Format(
            "'{0}' has the word 'Pool' in it. This word is reserved for GUI display purposes and is not allowed in "
            "pool names. The pool name has been changed to '{1}'",
            poolName, name));
    }
    if (ContainsKey(name)) {
        engine::Debug::Log(engine::Format("A pool with the name '{0}' already exists", name));
        return nullptr;
    }
    const std::string ownerName = owner->name;
    // The owner carries the pool name only while the component is added; the normal and the
    // throwing path both put its own name back.
    owner->name = name;
    SpawnPool* pool = nullptr;
    try {
        pool = owner->AddComponent<SpawnPool>();
    } catch (...) {
        owner->name = ownerName;
        throw;
    }
    owner->name = ownerName;
    return pool;
}

SpawnPool* SpawnPoolRegistry::Get(const std::string& poolName) const {
    auto found = pools_.find(poolName);
    return found == pools_.end() ? nullptr : found->second.get();
}

bool SpawnPoolRegistry::ContainsKey(const std::string& poolName) const { return Get(poolName) != nullptr; }

void SpawnPoolRegistry::Add(SpawnPool* pool) {
    if (ContainsKey(pool->poolName)) {
        engine::Debug::LogError(engine::Format("A pool with the name '{0}' already exists. This should only happen if "
                                               "a SpawnPool with this name is added to a scene twice.",
                                               pool->poolName));
        return;
    }
    pools_[pool->poolName] = pool;
    engine::Debug::Log(engine::Format("Added pool '{0}'", pool->poolName));
    auto waiting = onCreated_.find(pool->poolName);
    if (waiting == onCreated_.end()) return;
    // Iterates over a copy so that a callback may register another one for this name. The list is
    // not cleared, so a later pool of the same name runs it again.
    const auto callbacks = waiting->second;
    for (const auto& callback : callbacks) callback(pool);
}

void SpawnPoolRegistry::Remove(SpawnPool* pool) {
    auto found = pools_.find(pool->poolName);
    // A duplicate that Add refused has the name but not the entry, so it must not unregister the
    // pool stored there.
    if (found != pools_.end() && (found->second.get() == pool || !found->second)) pools_.erase(found);
}

void SpawnPoolRegistry::AddOnCreatedDelegate(const std::string& poolName, std::function<void(SpawnPool*)> callback) {
    onCreated_[poolName].push_back(std::move(callback));
}

} // namespace Game::Pool
