#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI {

// The kit town view's camera rig: its animator, played by the scene.
class CityCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;
};

} // namespace Game::UI
