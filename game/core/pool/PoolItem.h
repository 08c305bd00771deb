#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/pool/IPoolCallbacks.h"

#include <vector>

namespace Game::Pool {

// Added by the spawn pool to every copy: runs the copy's spawn and despawn callbacks,
// switches it on and off, and removes the components gameplay added at run time.
class PoolItem : public engine::MonoBehaviour {
public:
    PoolItem() = default;
    PoolItem(const PoolItem& other);

    bool disabledItem = false;

    void OnSpawn(SpawnPool* pool);
    void OnDespawn();
    void SetSpawn();
    void SetDespawn();

    template <class T>
    T* PoolAddComponent(engine::GameObject* target = nullptr) {
        engine::GameObject* on = target ? target : gameObject();
        T* added = on->AddComponent<T>();
        addedComponents_.emplace_back(added);
        return added;
    }
    void PoolDestroyComponent(engine::Component* component);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Component>> addedComponents_;
    std::vector<engine::Ref<IPoolSpawnCallback>> spawnCallbacks_;
    std::vector<engine::Ref<IPoolDespawnCallback>> despawnCallbacks_;
    engine::Ref<IPoolActivator> activator_;
    std::vector<engine::Ref<engine::TrailRenderer>> trails_;
};

} // namespace Game::Pool
