/*
 * Builds the tweens that move, turn, scale, punch or lead a transform along a path. A getter and a
 * setter that capture the raw transform pointer go to To or Start, which create the tween and
 * register it with the manager. Bound then makes the transform the tween's target, so it can be
 * found by target and stops once the transform is destroyed, before the lambdas touch it again.
 * World and local variants differ in which accessor pair the lambdas use.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

// SetTarget returns a Tween&, so the helper takes and returns the shared pointer to keep the
// concrete type for the caller. The binding guards the captured raw pointer: Advance checks
// TargetGone before it does anything that could reach the getter or setter.
template <class T>
std::shared_ptr<T> Bound(std::shared_ptr<T> tween, Transform* transform) {
    tween->SetTarget(transform);
    return tween;
}

// Tweens one component and leaves the others as they are at the moment of writing. `axis` indexes
// the vector unchecked, so it must be 0, 1 or 2.
FloatTween AxisTween(Transform* transform, int axis, float end, float duration, bool local) {
    auto read = [transform, local] { return local ? transform->localPosition() : transform->position(); };
    auto write = [transform, local](const Vector3& p) {
        local ? transform->SetLocalPosition(p) : transform->SetPosition(p);
    };
    return Bound(To<float>([read, axis] { return read()[axis]; },
                           [read, write, axis](const float& v) {
                               // The position is read again on each write instead of being kept
                               // from the start, so tweens on other axes can run at the same time.
                               // With the position at (1, 2, 3), axis 1 and v = 5, this writes (1,
                               // 5, 3).
                               Vector3 p = read();
                               p[axis] = v;
                               write(p);
                           },
                           end, duration),
                 transform);
}

} // namespace

// Drives the world position. Setting the snapping after To has registered the tween is early
// enough, since registering does not advance it; that happens in the manager's update.
Vector3Tween Move(Transform* transform, const Vector3& end, float duration, bool snapping) {
    auto tween = To<Vector3>([transform] { return transform->position(); },
                             [transform](const Vector3& p) { transform->SetPosition(p); }, end, duration);
    tween->SetSnapping(snapping);
    return Bound(tween, transform);
}

// Reads and writes the position relative to the parent, so a parent that moves meanwhile carries
// the transform along.
Vector3Tween LocalMove(Transform* transform, const Vector3& end, float duration, bool snapping) {
    auto tween = To<Vector3>([transform] { return transform->localPosition(); },
                             [transform](const Vector3& p) { transform->SetLocalPosition(p); }, end, duration);
    tween->SetSnapping(snapping);
    return Bound(tween, transform);
}

FloatTween MoveAxis(Transform* transform, int axis, float end, float duration) {
    return AxisTween(transform, axis, end, duration, false);
}

FloatTween LocalMoveAxis(Transform* transform, int axis, float end, float duration) {
    return AxisTween(transform, axis, end, duration, true);
}

// The end is given as Euler angles, while the getter and setter work on quaternions. `mode` is
// passed on for RotationTween to settle how the two are joined.
std::shared_ptr<RotationTween> Rotate(Transform* transform, const Vector3& endEuler, float duration, RotateMode mode) {
    return Bound(Start<RotationTween>([transform] { return transform->rotation(); },
                                      [transform](const Quaternion& q) { transform->SetRotation(q); }, endEuler,
                                      duration, mode),
                 transform);
}

// The same as Rotate on the local rotation, so `endEuler` is relative to the parent.
std::shared_ptr<RotationTween> LocalRotate(Transform* transform, const Vector3& endEuler, float duration,
                                           RotateMode mode) {
    return Bound(Start<RotationTween>([transform] { return transform->localRotation(); },
                                      [transform](const Quaternion& q) { transform->SetLocalRotation(q); }, endEuler,
                                      duration, mode),
                 transform);
}

Vector3Tween Scale(Transform* transform, const Vector3& end, float duration) {
    return Bound(To<Vector3>([transform] { return transform->localScale(); },
                             [transform](const Vector3& s) { transform->SetLocalScale(s); }, end, duration),
                 transform);
}

// Vector3(end) fills the three components with one number: an end of 2 scales towards (2, 2, 2),
// whatever the proportions at the start.
Vector3Tween Scale(Transform* transform, float end, float duration) { return Scale(transform, Vector3(end), duration); }

// Swings the local position, so the punch is an offset in the parent's space and keeps working
// while the parent moves.
std::shared_ptr<PunchTween> PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                          float elasticity) {
    return Bound(Start<PunchTween>([transform] { return transform->localPosition(); },
                                   [transform](const Vector3& p) { transform->SetLocalPosition(p); }, punch, duration,
                                   vibrato, elasticity),
                 transform);
}

std::shared_ptr<PunchTween> PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                       float elasticity) {
    return Bound(Start<PunchTween>([transform] { return transform->localScale(); },
                                   [transform](const Vector3& s) { transform->SetLocalScale(s); }, punch, duration,
                                   vibrato, elasticity),
                 transform);
}

// The punch runs on an Euler offset that begins at zero, not on the rotation itself. The setter
// puts that offset on top of the stored rotation, so an offset of zero gives back exactly the
// rotation the tween found.
std::shared_ptr<PunchTween> PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                          float elasticity) {
    // Works on the Euler angles read at the start, so the swing does not wrap at 360.
    auto start = std::make_shared<Quaternion>();
    // `start` is a shared pointer because the getter and the setter are stored as separate
    // function objects and must see the same quaternion. The getter has to run before the setter,
    // as it fills in the value the setter multiplies with.
    return Bound(
        Start<PunchTween>(
            [transform, start] {
                *start = transform->localRotation();
                // The getter saves the real rotation as a side effect and reports zero as the
                // start value, which makes the values the setter receives pure offsets.
                return Vector3(0.0f);
            },
            [transform, start](const Vector3& e) { transform->SetLocalRotation(*start * QuaternionUtil::Euler(e)); },
            punch, duration, vibrato, elasticity),
        transform);
}

// Waypoints are world positions. The vector is taken by value and moved into the tween, so a
// caller can pass a temporary or keep its own copy.
std::shared_ptr<PathTween> Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                                int resolution) {
    return Bound(Start<PathTween>([transform] { return transform->position(); },
                                  [transform](const Vector3& p) { transform->SetPosition(p); }, std::move(waypoints),
                                  duration, type, resolution),
                 transform);
}

// Waypoints are relative to the parent, so the whole path follows the parent when it moves.
std::shared_ptr<PathTween> LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                                     PathType type, int resolution) {
    return Bound(Start<PathTween>([transform] { return transform->localPosition(); },
                                  [transform](const Vector3& p) { transform->SetLocalPosition(p); },
                                  std::move(waypoints), duration, type, resolution),
                 transform);
}

} // namespace engine::tween
