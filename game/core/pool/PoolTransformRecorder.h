#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/pool/IPoolCallbacks.h"

#include <vector>

namespace Game::Pool {

// Parent, sibling index and local pose of a transform, taken and put back.
struct TransformRecord {
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> parent;
    int siblingIndex = 0;
    engine::Vector3 localPosition{0.0f};
    engine::Vector3 localEulerAngles{0.0f};
    engine::Vector3 localScale{1.0f};

    static TransformRecord Take(engine::Transform* transform);
    void Restore() const;
};

// Records its transforms when the copy is made and restores them at every despawn.
class PoolTransformRecorder : public engine::MonoBehaviour, public IPoolDespawnCallback {
public:
    std::vector<engine::Ref<engine::Transform>> recordTrans;

    void OnPoolDespawn() override;

protected:
    void Awake() override;

private:
    std::vector<TransformRecord> records_;
};

} // namespace Game::Pool
