/*
 * Keeps the list of copies in use, while a TemplatePool per template supplies and stores the
 * copies themselves. Spawn picks the template pool, creating it on first use, then parents the
 * copy, lists it and runs its spawn callbacks. Despawn searches the template pools for the one
 * holding the copy and unlists it once that pool accepts it.
 */
#include "game/core/pool/SpawnPool.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/core/pool/PoolItem.h"
#include "game/core/pool/PoolRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Pool {
namespace {

// Searches from the start after each erase, so a match formed by joining the remaining parts is
// removed too. The word must not be empty, or the loop would never end.
std::string WithoutWord(std::string text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word)) text.erase(at, word.size());
    return text;
}

} // namespace

void SpawnPool::Awake() {
    if (_dontDestroyOnLoad) engine::DontDestroyOnLoad(gameObject());
    group = transform();
    // An object named "EnemyPool(Clone)" gives the pool name "Enemy".
    if (poolName.empty()) poolName = WithoutWord(WithoutWord(gameObject()->name, "Pool"), "(Clone)");
    for (const auto& options : _perTemplatePoolOptions) {
        if (!options->template_) {
            engine::Debug::LogWarning(
                engine::Format("SpawnPool {0}: a per-template pool has no template; skipped", poolName));
            continue;
        }
        CreateTemplatePool(options);
    }
    PoolRegistry::Pools().Add(this);
}

void SpawnPool::OnDestroy() {
    // Unregistered first, so the registry no longer lists this pool while its contents are being
    // torn down.
    PoolRegistry::Pools().Remove(this);
    StopAllCoroutines();
    spawned_.clear();
    for (const auto& pool : templatePools_) pool->SelfDestruct();
    templatePools_.clear();
    templates.clear();
}

// Matches by object identity, so two different templates that share a name get separate pools.
TemplatePool* SpawnPool::FindTemplatePool(const engine::GameObject* templateObject) const {
    for (const auto& pool : templatePools_) {
        if (pool->templateObject.get() == templateObject) return pool.get();
    }
    return nullptr;
}

void SpawnPool::CreateTemplatePool(std::shared_ptr<TemplatePool> templatePool) {
    // Checked before anything is changed, so a throw leaves this pool as it was.
    if (FindTemplatePool(templatePool->templateObject.get())) {
        throw std::logic_error(engine::Format(
            "Template '{0}' is already in SpawnPool '{1}'. A template may be in several SpawnPools, but only once in "
            "the same SpawnPool.",
            templatePool->templateObject ? templatePool->templateObject->name : std::string(), poolName));
    }
    templatePool->spawnPool = this;
    templatePools_.push_back(templatePool);
    // Keyed by name: a second template with the same name replaces this entry, though both keep
    // their pools.
    templates[templatePool->templateObject->name] = templatePool->template_;
    templatePool->PreloadInstances();
}

engine::Transform* SpawnPool::Spawn(engine::Transform* templateTransform) {
    return Spawn(templateTransform, engine::Vector3(0.0f), engine::QuaternionUtil::identity(), nullptr);
}

engine::Transform* SpawnPool::Spawn(engine::Transform* templateTransform, const engine::Vector3& position,
                                    const engine::Quaternion& rotation, engine::Transform* parent) {
    if (!templateTransform) return nullptr;
    TemplatePool* pool = FindTemplatePool(templateTransform->gameObject());
    if (!pool) {
        CreateTemplatePool(std::make_shared<TemplatePool>(templateTransform));
        // CreateTemplatePool appends to the list, so the new pool is the last one.
        pool = templatePools_.back().get();
    }
    engine::Transform* instance = pool->SpawnInstance(position, rotation);
    if (!instance) return nullptr;
    if (parent) {
        // Plain transforms keep their world pose under the new parent; rect transforms keep their
        // local values instead.
        instance->SetParent(parent, !instance->isRect());
    } else if (!dontReparent && instance->parent() != group.get()) {
        instance->SetParent(group.get(), !instance->isRect());
    }
    // Listed before the callbacks run, so a callback that despawns the copy at once finds the
    // entry to erase; adding it afterwards would leave a stale one.
    spawned_.emplace_back(instance);
    if (auto* item = instance->GetComponent<PoolItem>()) item->OnSpawn(this);
    return instance;
}

bool SpawnPool::IsSpawned(const engine::Transform* instance) const {
    return std::any_of(spawned_.begin(), spawned_.end(),
                       [instance](const auto& entry) { return entry.get() == instance; });
}

void SpawnPool::Despawn(engine::Transform* instance) {
    if (!instance) return;
    for (const auto& pool : templatePools_) {
        if (!pool->HoldsSpawned(instance)) continue;
        if (pool->DespawnInstance(instance, true)) {
            // Empty references are swept out in the same pass.
            std::erase_if(spawned_, [instance](const auto& entry) { return !entry || entry.get() == instance; });
        }
        return;
    }
    // No pool has it in use, so this search only decides which error to log: a repeated despawn or
    // an unknown object.
    for (const auto& pool : templatePools_) {
        if (pool->HoldsDespawned(instance)) {
            engine::Debug::LogError(engine::Format(
                "SpawnPool {0}: {1} has already been despawned. You cannot despawn something more than once!", poolName,
                instance->gameObject()->name));
            return;
        }
    }
    engine::Debug::LogError(
        engine::Format("SpawnPool {0}: {1} not found in SpawnPool", poolName, instance->gameObject()->name));
}

} // namespace Game::Pool
