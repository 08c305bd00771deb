#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game {

// The detail view of a theme scene: where a finished model is lent, the pivot the check
// screen turns, and the camera that draws it into the screen's picture (inactive otherwise).
class ThemeShowModel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Transform> rotRoot;
    engine::Ref<engine::Camera> camera;
};

} // namespace Game
