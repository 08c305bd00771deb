#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Game {

// Puts itself at the screen's right edge (seen by mainCamera at its near plane), moved in by
// distanceFromEdge on landscape or square screens, and centres panRoot on itself.
class ScreenEdgeAdapter : public engine::MonoBehaviour {
public:
    float distanceFromEdge = 1.0f;
    engine::Ref<engine::Transform> panRoot;
    engine::Ref<engine::Camera> mainCamera;

protected:
    void Start() override;
};

} // namespace Game
