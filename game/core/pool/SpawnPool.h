#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/pool/SpawnHooks.h"
#include "game/core/pool/TemplatePool.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Pool {

// A pool of scene objects: copies of templates handed out by Spawn and taken back by
// Despawn, one TemplatePool per template. Made through SpawnPoolRegistry::Create.
class SpawnPool : public engine::MonoBehaviour {
public:
    std::string poolName;
    bool matchPoolScale = false;
    bool matchPoolLayer = false;
    bool dontReparent = false;
    bool _dontDestroyOnLoad = false;
    bool logMessages = false;
    std::vector<std::shared_ptr<TemplatePool>> _perTemplatePoolOptions;
    float maxParticleDespawnTime = 300.0f;
    engine::Ref<engine::Transform> group;
    std::map<std::string, engine::Ref<engine::Transform>> templates;
    SpawnHooks::InstantiateHook instantiateDelegates;
    SpawnHooks::DestroyHook destroyDelegates;

    engine::Transform* Spawn(engine::Transform* templateTransform);
    engine::Transform* Spawn(engine::Transform* templateTransform, const engine::Vector3& position,
                             const engine::Quaternion& rotation, engine::Transform* parent = nullptr);
    void Despawn(engine::Transform* instance);
    // Adds a per-template pool and preloads it; throws std::logic_error when its template is
    // already in this pool.
    void CreateTemplatePool(std::shared_ptr<TemplatePool> templatePool);

    const std::vector<std::shared_ptr<TemplatePool>>& templatePools() const { return templatePools_; }
    const std::vector<engine::Ref<engine::Transform>>& spawned() const { return spawned_; }
    bool IsSpawned(const engine::Transform* instance) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TemplatePool* FindTemplatePool(const engine::GameObject* templateObject) const;

    std::vector<std::shared_ptr<TemplatePool>> templatePools_;
    std::vector<engine::Ref<engine::Transform>> spawned_;
};

} // namespace Game::Pool
