#pragma once

#include "engine/core/RectTransform.h"
#include "game/core/pool/PoolTransformRecorder.h"

namespace Game::Pool {

// As PoolTransformRecorder, plus the rectangle's anchors, pivot, anchored position and size.
class PoolRectTransformRecorder : public engine::MonoBehaviour, public IPoolDespawnCallback {
public:
    std::vector<engine::Ref<engine::RectTransform>> recordRects;

    void OnPoolDespawn() override;

protected:
    void Awake() override;

private:
    struct RectRecord {
        TransformRecord transform;
        engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    std::vector<std::pair<engine::Ref<engine::RectTransform>, RectRecord>> records_;
};

} // namespace Game::Pool
