#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game {

// Development helper: each primary press pauses or resumes the object's animator.
class AnimationController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    bool isAnimating = false;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Game
