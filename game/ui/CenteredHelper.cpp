/*
 * Shifts a target sideways to centre it. With flags at x 2 and 4 and centerFlag at 5, the middle
 * is 3 and the target moves by 2.
 */
#include "game/ui/CenteredHelper.h"

#include "engine/core/Transform.h"

namespace Game {

void CenteredHelper::Update() {
    if (!centerFlag || !target || !leftFlagInTarget || !rightFlagInTarget) return;
    const float middle = (leftFlagInTarget->position().x + rightFlagInTarget->position().x) / 2.0f;
    const float offset = centerFlag->position().x - middle;
    if (offset > 0.01f) target->SetPosition(target->position() + engine::Vector3(offset, 0.0f, 0.0f));
}

} // namespace Game
