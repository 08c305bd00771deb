/*
 * Adds the motion of another transform to a position tween. The tween made at the end hands each
 * interpolated position to FollowPosSetter, which measures how far the follow target moved since
 * the previous call, adds that to a running offset and writes the sum. One FollowMove is shared by
 * all calls of a tween's setter, so the offset lasts from call to call.
 */
#include "game/core/tween/FollowMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game {

FollowMove::FollowMove(engine::Transform* target, FollowAxisMask axisMask, bool ignore)
    : followTarget(target), mask(axisMask), ignoreInactive(ignore) {
    if (target) targetLastPos = target->position();
}

void FollowMove::FollowPosSetter(engine::Transform* moved, const engine::Vector3& position) {
    engine::Vector3 delta(0.0f);
    if (followTarget) {
        if (followTarget->gameObject()->activeInHierarchy() || !ignoreInactive) {
            const engine::Vector3 now = followTarget->position();
            delta = now - targetLastPos;
            targetLastPos = now;
            const int flags = static_cast<int>(mask);
            for (int axis = 0; axis < 3; ++axis) {
                // A set bit drops that axis: mask y is 2, which equals 1 << 1, so delta[1] becomes
                // zero while x and z still carry over.
                if (flags & (1 << axis)) delta[axis] = 0.0f;
            }
        } else {
            // Dropping the reference ends following for good, even if the target becomes active
            // again; the offset gathered so far stays applied.
            followTarget = nullptr;
        }
    }
    followOffset += delta;
    moved->SetPosition(position + followOffset);
}

std::shared_ptr<engine::tween::ValueTween<engine::Vector3>>
FollowMoveTweens::CreateFollowMove(engine::Transform* moved, const engine::Vector3& end, float duration,
                                   engine::Transform* followTarget, FollowAxisMask mask, bool ignoreInactive,
                                   bool snapping) {
    auto follow = std::make_shared<FollowMove>(followTarget, mask, ignoreInactive);
    // The getter reads the plain interpolated start, without the followed offset.
    auto tween = engine::tween::To<engine::Vector3>(
        [moved] { return moved->position(); },
        [moved, follow](const engine::Vector3& p) { follow->FollowPosSetter(moved, p); }, end, duration);
    tween->SetSnapping(snapping);
    tween->SetTarget(moved);
    return tween;
}

} // namespace Game
