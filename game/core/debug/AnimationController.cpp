/*
 * Switches the animator off at start and flips it on each press, so the first press sets it going;
 * without an animator only the flag changes.
 */
#include "game/core/debug/AnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

namespace Game {

void AnimationController::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    if (animator) animator->SetEnabled(false);
    isAnimating = false;
}

void AnimationController::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    isAnimating = !isAnimating;
    if (animator) animator->SetEnabled(isAnimating);
}

} // namespace Game
