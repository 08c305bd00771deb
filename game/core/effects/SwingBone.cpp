/*
 * Makes a bone chain trail behind its motion by turning each bone part of the way back towards
 * where it was. Start links each bone to its children, and the root's LateUpdate then walks the
 * chain from parent to child. Between frames each bone remembers its last position and the
 * rotation it was pulled towards.
 */
#include "game/core/effects/SwingBone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

namespace {

// A dot product this high means the two rotations are less than about 0.16 degrees apart.
constexpr float kSameRotation = 0.999999f;
constexpr float kTiny = 1e-10f;

bool Differs(const engine::Quaternion& a, const engine::Quaternion& b) { return glm::dot(a, b) <= kSameRotation; }

// Normalised linear blend from `from` (t = 0) to `to` (t = 1).
engine::Quaternion Lerp(const engine::Quaternion& from, const engine::Quaternion& to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    const engine::Quaternion end = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + end * t);
}

float SquaredLength(const engine::Vector3& v) { return glm::dot(v, v); }

// The rotation turning direction `from` into `to`; none when either has no length.
engine::Quaternion FromTo(const engine::Vector3& from, const engine::Vector3& to) {
    if (SquaredLength(from) < kTiny || SquaredLength(to) < kTiny) return engine::QuaternionUtil::identity();
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

} // namespace

void SwingBone::Start() {
    cachedTransform_ = transform();
    for (engine::Transform* child : transform()->children()) {
        auto* bone = child->GetComponent<SwingBone>();
        if (!bone) {
            // The added component's own Start does the same for its children, so the chain grows
            // down the hierarchy.
            bone = child->gameObject()->AddComponent<SwingBone>();
            bone->drag = drag;
            bone->angelDrag = angelDrag;
        }
        // Keeps the child's LateUpdate from updating it a second time; its parent does that.
        bone->isRoot = false;
        childBones_.emplace_back(bone);
    }
}

void SwingBone::LateUpdate() {
    if (isRoot) UpdateBone(engine::Time::deltaTime());
}

void SwingBone::UpdateBone(float deltaTime) {
    // Empty until Start has run, so a parent may call this on a bone that is not set up yet.
    if (!cachedTransform_) return;
    engine::Transform* bone = cachedTransform_.get();
    const engine::Quaternion identity = engine::QuaternionUtil::identity();
    if (Differs(targetRotation_, identity))
        bone->SetRotation(Lerp(targetRotation_, bone->rotation(), std::clamp(angelDrag * deltaTime, 0.0f, 1.0f)));
    const engine::Quaternion current = bone->rotation();
    const engine::Vector3 position = bone->position();
    if (Differs(targetRotation_, current)) {
        // Without an earlier position or any movement there is no swing to work out, so the target
        // settles on the present rotation.
        if (SquaredLength(lastPosition_) < kTiny || SquaredLength(position - lastPosition_) < kTiny) {
            targetRotation_ = current;
        } else {
            const engine::Vector3 pivot = bone->parent() ? bone->parent()->position() : engine::Vector3(0.0f);
            // Turns the bone's present direction from its parent back to the direction it had last
            // frame.
            const engine::Quaternion turn = FromTo(position - pivot, lastPosition_ - pivot);
            targetRotation_ = turn * current;
            bone->SetRotation(Lerp(targetRotation_, current, std::clamp(drag * deltaTime, 0.0f, 1.0f)));
        }
    }
    lastPosition_ = position;
    for (const auto& child : childBones_) {
        if (!child) continue;
        if (affectChild) {
            child->affectChild = affectChild;
            child->drag = drag;
            child->angelDrag = angelDrag;
        }
        child->UpdateBone(deltaTime);
    }
}
