#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueTween.h"

#include <memory>

namespace Game {

// Axes whose motion a follow move does not carry along.
enum class FollowAxisMask : int {
    None = 0,
    x = 1,
    y = 2,
    z = 4,
};

// Carries the motion of a follow target into a position tween.
class FollowMove {
public:
    FollowMove(engine::Transform* followTarget, FollowAxisMask mask, bool ignoreInactive);

    engine::Ref<engine::Transform> followTarget;
    FollowAxisMask mask;
    engine::Vector3 targetLastPos{0.0f};
    engine::Vector3 followOffset{0.0f};
    bool ignoreInactive;

    // Writes the interpolated position plus the target's displacement gathered so far.
    void FollowPosSetter(engine::Transform* moved, const engine::Vector3& position);
};

class FollowMoveTweens {
public:
    static std::shared_ptr<engine::tween::ValueTween<engine::Vector3>>
    CreateFollowMove(engine::Transform* moved, const engine::Vector3& end, float duration,
                     engine::Transform* followTarget, FollowAxisMask mask, bool ignoreInactive, bool snapping);
};

} // namespace Game
