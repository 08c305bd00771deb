/*
 * Copies one rectangle's layout onto another once, then keeps only the size in step on each
 * update.
 */
#include "game/ui/RectSizeFollow.h"

#include "engine/core/RectTransform.h"

namespace Game {

void RectSizeFollow::Awake() {
    if (!target || !followRect) return;
    followRect->SetAnchorMin(target->anchorMin());
    followRect->SetAnchorMax(target->anchorMax());
    followRect->SetPivot(target->pivot());
    followRect->SetAnchoredPosition(target->anchoredPosition());
    followRect->SetSizeDelta(target->sizeDelta());
}

void RectSizeFollow::Update() {
    if (!target || !followRect) return;
    const engine::Vector2 difference = target->sizeDelta() - followRect->sizeDelta();
    // The squared length is compared, so 1e-10 stands for a difference of 0.00001; smaller ones
    // cause no write.
    if (glm::dot(difference, difference) >= 1e-10f) followRect->SetSizeDelta(target->sizeDelta());
}

} // namespace Game
