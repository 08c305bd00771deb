#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Game {

// Makes followRect take target's anchors, pivot, position and size when created, and its
// size again whenever that changes.
class RectSizeFollow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> followRect;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Game
