#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// A marker component of random-choice buttons; it does nothing itself.
class RandomBtn : public engine::MonoBehaviour {};

} // namespace Game
