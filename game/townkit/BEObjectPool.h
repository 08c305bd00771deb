#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <map>
#include <vector>

namespace BE {

// The kit's object pool, found or made as the scene object "ObjectPool": copies of pooled
// templates are handed out and taken back instead of being made and destroyed.
class BEObjectPool : public engine::MonoBehaviour {
public:
    // A template the pool fills with `size` copies at start-up.
    struct PoolItem {
        int size = 0;
        engine::Ref<engine::GameObject> prefab;
    };

    static inline BEObjectPool* instance = nullptr;

    std::map<int, std::vector<engine::Ref<engine::GameObject>>> pooledObjects; // template id -> idle copies
    std::map<int, engine::Ref<engine::GameObject>> spawnedObjects;             // copy id -> its template
    std::vector<PoolItem> Pools;

    // The pool of the scene, made when missing.
    static BEObjectPool* Instance();
    // An idle copy of a pooled template (or a new copy) placed under the parent and shown; a
    // template without a pool is simply copied and not recorded.
    engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform* parent, const engine::Vector3& position,
                              const engine::Quaternion& rotation);
    // Takes a copy back (hidden under the pool, far away); a copy the pool did not hand out is destroyed.
    void Unspawn(engine::GameObject* object);
    // Makes the template's pool, filled with `size` hidden copies.
    void CreatePool(engine::GameObject* prefab, int size);
    void CreateStartupPools();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;
};

} // namespace BE
