#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// A marker a scene or template may carry for the guide; it does nothing itself.
class OptionalGuideHelper : public engine::MonoBehaviour {};

} // namespace Game
