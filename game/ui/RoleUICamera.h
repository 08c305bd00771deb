#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Stand-in for the component that shows a role model in the UI camera.
class RoleUICamera : public engine::MonoBehaviour {};

} // namespace Game
