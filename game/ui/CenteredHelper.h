#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Game {

// Each frame moves target right until the middle of its two flags reaches centerFlag (only to
// the right, once more than 0.01 off).
class CenteredHelper : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> centerFlag;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> leftFlagInTarget;
    engine::Ref<engine::Transform> rightFlagInTarget;

protected:
    void Update() override;
};

} // namespace Game
