/*
 * Declares the factory functions that start a tween on a transform. The returned pointer is shared
 * with the manager, so a caller may drop it and the tween still runs, or keep it to set delay,
 * ease, loops and callbacks or to kill it later. Those settings belong right after the call,
 * before the next tween update starts the tween.
 */
#pragma once

#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <vector>

namespace engine {
// The declaration is enough here because the functions take the transform by pointer.
class Transform;
}

namespace engine::tween {

using Vector3Tween = std::shared_ptr<ValueTween<Vector3>>;
using FloatTween = std::shared_ptr<ValueTween<float>>;

// Tweens of a transform; each has the transform as its target.
Vector3Tween Move(Transform* transform, const Vector3& end, float duration, bool snapping = false);
Vector3Tween LocalMove(Transform* transform, const Vector3& end, float duration, bool snapping = false);
// One axis (0 x, 1 y, 2 z) of the position; the other axes stay free for other tweens.
FloatTween MoveAxis(Transform* transform, int axis, float end, float duration);
// Uses the same axis numbers as MoveAxis, but in the parent's space.
FloatTween LocalMoveAxis(Transform* transform, int axis, float end, float duration);
std::shared_ptr<RotationTween> Rotate(Transform* transform, const Vector3& endEuler, float duration,
                                      RotateMode mode = RotateMode::Fast);
std::shared_ptr<RotationTween> LocalRotate(Transform* transform, const Vector3& endEuler, float duration,
                                           RotateMode mode = RotateMode::Fast);
Vector3Tween Scale(Transform* transform, const Vector3& end, float duration);
// Uniform scale: `end` is used for x, y and z.
Vector3Tween Scale(Transform* transform, float end, float duration);
// Moves the local position, not the world position.
std::shared_ptr<PunchTween> PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
std::shared_ptr<PunchTween> PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                       float elasticity = 1.0f);
// `punch` holds Euler angles, applied on top of the local rotation found at the start.
std::shared_ptr<PunchTween> PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
// Waypoints are in world space; LocalPath takes them in the parent's space.
std::shared_ptr<PathTween> Path(Transform* transform, std::vector<Vector3> waypoints, float duration,
                                PathType type = PathType::Linear, int resolution = 10);
std::shared_ptr<PathTween> LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                                     PathType type = PathType::Linear, int resolution = 10);

} // namespace engine::tween
