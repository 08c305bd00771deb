/*
 * Keeps local poses and parent links, and works out world matrices on demand. Local setters end in
 * Moved, which counts the change and forgets the cached matrices of the subtree; Cached rebuilds
 * them from the parent downwards when somebody asks. World-space setters convert to local values
 * through the parent and then use the local setters. Changes of structure go through World, which
 * owns the lists of scene roots and the hierarchy version that also outdates cached poses.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// A zero divisor gives 0 instead of infinity, since a parent flattened on an axis leaves no scale
// to recover there.
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto divide = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

} // namespace

// pose_ is left out of the list and so starts invalid: the copy works out its own matrix.
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), isRect_(other.isRect_),
      localRotation_(other.localRotation_), localScale_(other.localScale_) {}

void Transform::SetLocalPosition(const Vector3& position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    Moved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalizing before the comparison keeps the stored rotation at unit length and makes (2, 0,
    // 0, 0) count as identity, hence as no change.
    const Quaternion normalized = glm::normalize(rotation);
    if (normalized == localRotation_) return;
    localRotation_ = normalized;
    Moved();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Moved();
}

void Transform::Moved() {
    ++changeCount_;
    ForgetPoses();
}

void Transform::ForgetPoses() const {
    // Refresh takes the parent's pose through Cached, so a valid pose implies valid poses above
    // it. Moving a large subtree twice without a read in between therefore walks it only once.
    if (!pose_.valid) return; // nothing below a forgotten pose is cached
    pose_.valid = false;
    for (const Transform* child : children_) child->ForgetPoses();
}

const Transform::PoseCache& Transform::Cached() const {
    const std::uint64_t hierarchy = hierarchyVersion();
    // A pose from an older hierarchy version is also stale, which spares structural changes a walk
    // of the tree. Stamps come from one counter shared by all transforms, so a rebuilt pose gets a
    // new value.
    if (!pose_.valid || pose_.hierarchy != hierarchy) {
        Refresh();
        pose_.hierarchy = hierarchy;
        pose_.stamp = ++stamps_;
        pose_.inverseValid = false;
        pose_.valid = true;
    }
    return pose_;
}

void Transform::Refresh() const {
    // Points are scaled, then rotated, then moved, and the parent's matrix applies last.
    // localPosition() is virtual, so a derived transform can supply its own position.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition()) * glm::mat4_cast(localRotation_) *
                            glm::scale(Matrix4x4(1.0f), localScale_);
    pose_.world = parent_ ? parent_->Cached().world * local : local;
}

Vector3 Transform::localEulerAngles() const { return QuaternionUtil::EulerAngles(localRotation_); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionUtil::Euler(degrees)); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition()) : localPosition(); }

void Transform::SetPosition(const Vector3& position) {
    const Vector3 local = parent_ ? parent_->InverseTransformPoint(position) : position;
    // A plain transform skips the virtual call, so a move leaves the object's first line unread.
    isRect_ ? SetLocalPosition(local) : Transform::SetLocalPosition(local);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const { return QuaternionUtil::EulerAngles(rotation()); }

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionUtil::Euler(degrees)); }

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }

Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

Matrix4x4 Transform::localToWorldMatrix() const { return Cached().world; }

Matrix4x4 Transform::worldToLocalMatrix() const {
    const PoseCache& pose = Cached();
    // The inverse is worked out at the first request for a pose. Cached clears the flag whenever
    // it rebuilds the world matrix.
    if (!pose.inverseValid) {
        pose_.inverse = glm::inverse(pose.world);
        pose_.inverseValid = true;
    }
    return pose_.inverse;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}

void Transform::Translate(const Vector3& offset) { SetPosition(position() + rotation() * offset); }

void Transform::Rotate(const Vector3& eulerDegrees) {
    SetLocalRotation(localRotation_ * QuaternionUtil::Euler(eulerDegrees));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // Below this length the direction cannot be normalized meaningfully, so the rotation stays as
    // it is.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents, such as root(), run for ever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("Cannot make a transform a child of itself or of its own children");
        return;
    }
    // The world pose has to be read now, because Reparent changes the parent it is derived from.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    World::Get().Reparent(*this, parent);
    Moved();
    if (worldPositionStays) {
        SetRotation(worldRotation);
        // Written to the field directly, as Moved has already counted the change and forgotten the
        // poses. World scale 6 under a parent of scale 2 becomes 3.
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
        SetPosition(worldPosition);
    }
    // Comes last, so that callbacks woken by the new parent already see the final pose.
    World::Get().RefreshActivity(*gameObject());
}

Transform* Transform::root() const {
    const Transform* at = this;
    while (at->parent_) at = at->parent_;
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    // A root's index is its place in the scene's root list. Templates have no such list and give
    // 0.
    const auto* roots = World::Get().RootList(*gameObject());
    if (!roots) return 0;
    auto it = std::find(roots->begin(), roots->end(), gameObject());
    return it == roots->end() ? 0 : static_cast<int>(it - roots->begin());
}

namespace {

template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped against the list without the item: with three entries, index 5 becomes 2, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}

} // namespace

std::uint64_t Transform::hierarchyVersion() { return World::hierarchyVersion(); }

void Transform::SetSiblingIndex(int index) {
    World::Get().TouchHierarchy();
    if (parent_) {
        MoveWithin(parent_->children_, this, index);
    } else if (auto* roots = World::Get().RootList(*gameObject())) {
        MoveWithin(*roots, gameObject(), index);
    }
}

// The huge index is clamped to the end by MoveWithin.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    std::size_t start = 0;
    // For "a/b" start goes 0, 2, 4 and the loop ends past size 3. Among equal names the first
    // sibling wins. An empty path looks for a child with an empty name.
    while (at && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string part = path.substr(start, slash - start);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->gameObject()->name == part) {
                next = child;
                break;
            }
        }
        at = next;
        start = slash + 1;
    }
    return const_cast<Transform*>(at);
}

} // namespace engine
