#pragma once

#include "game/core/pool/ObjectPool.h"

#include <map>
#include <string>
#include <vector>

// Tag pools by tag, configured in the scene.
class ObjectPoolManager : public engine::MonoBehaviour {
public:
    struct PoolInfo {
        std::string tag;
        engine::Ref<ObjectPool> pool;
    };

    static inline engine::Ref<ObjectPoolManager> Instance;

    std::vector<PoolInfo> pools;

    engine::GameObject* SpawnFromPool(const std::string& tag, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);
    // Deactivates the object; it stays in its ring.
    void DespawnToPool(engine::GameObject* object);

protected:
    void Awake() override;

private:
    std::map<std::string, engine::Ref<ObjectPool>> byTag_;
};
