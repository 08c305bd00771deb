#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Pool {

class SpawnPool;

// The copies of one template in one spawn pool: handed out and waiting (oldest first).
class TemplatePool {
public:
    explicit TemplatePool(engine::Transform* templateTransform);

    engine::Ref<engine::Transform> template_;
    engine::Ref<engine::GameObject> templateObject;
    int preloadAmount = 1;
    bool preloadTime = false;
    int preloadFrames = 2;
    float preloadDelay = 0.0f;
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;
    bool cullDespawned = false;
    int cullAbove = 50;
    int cullDelay = 60;
    int cullMaxPerPass = 5;
    bool _logMessages = false;
    bool forceLoggingSilent = false;
    SpawnPool* spawnPool = nullptr;
    bool cullingActive = false;

    int totalCount() const { return static_cast<int>(_spawned.size() + _despawned.size()); }
    bool preloaded() const { return _preloaded; }
    const std::vector<engine::Ref<engine::Transform>>& spawned() const { return _spawned; }
    const std::vector<engine::Ref<engine::Transform>>& despawned() const { return _despawned; }

    bool HoldsSpawned(const engine::Transform* instance) const;
    bool HoldsDespawned(const engine::Transform* instance) const;

    // A waiting copy placed at the pose, or a new copy; none at the instance limit.
    engine::Transform* SpawnInstance(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Takes a copy back; with callbacks the item's despawn sequence runs. With culling on,
    // surplus waiting copies are destroyed over time.
    bool DespawnInstance(engine::Transform* instance, bool sendCallbacks);
    // Makes copies up to `preloadAmount` now, or one per frame with `preloadTime`.
    void PreloadInstances();
    // Destroys every copy (the pool is going away).
    void SelfDestruct();

private:
    engine::Transform* SpawnNew(engine::Vector3 position, engine::Quaternion rotation);
    bool PreloadOne();
    engine::Routine PreloadOverFrames();
    engine::Routine CullDespawned();
    void DestroyCopy(engine::GameObject* object);

    std::vector<engine::Ref<engine::Transform>> _spawned;
    std::vector<engine::Ref<engine::Transform>> _despawned;
    bool _preloaded = false;
};

} // namespace Game::Pool
