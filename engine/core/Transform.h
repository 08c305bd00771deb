#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Position, rotation and scale of an object relative to its parent, and the hierarchy.
// Children are kept in sibling order.
class Transform : public Component {
public:
    Transform() = default;
    // Copies the local pose only; the copy has no parent and no children.
    Transform(const Transform& other);

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    void Translate(const Vector3& offset);
    void Rotate(const Vector3& eulerDegrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parent_; }
    // With worldPositionStays the world pose is kept, else the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    // Changes whenever any object or component is made, destroyed, reparented, reordered,
    // activated, deactivated, enabled or disabled: caches of the hierarchy compare it.
    static std::uint64_t hierarchyVersion();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Direct-child path "a/b/c" (inactive children included); none if a step is missing.
    Transform* Find(const std::string& path) const;

    bool isRect() const { return isRect_; }

    // Grows whenever any transform's local pose or parent changes (caches compare it).
    static std::uint64_t changeCount() { return changeCount_; }
    // Changes whenever this transform's world matrix (or rect) is worked out again: caches of
    // what is drawn from it compare it.
    std::uint64_t poseStamp() const { return Cached().stamp; }

protected:
    explicit Transform(bool isRect) : isRect_(isRect) {}
    // Counts a change of the local pose and forgets the cached poses of this subtree.
    void Moved();
    // Forgets the cached poses of this subtree (a rect placement changed: not counted).
    void ForgetPoses() const;
    // Works out this transform's cached pose (the parent's is current).
    virtual void Refresh() const;

    Vector3 localPosition_{0.0f};

private:
    friend class World;
    friend class GameObject;

    // The world matrix, kept until this transform or one above it moves or the hierarchy changes.
    // The flags first: a move reads `valid`, and it then sits in the transform's first lines.
    struct PoseCache {
        bool valid = false;
        bool inverseValid = false;
        std::uint64_t hierarchy = 0;
        std::uint64_t stamp = 0;
        Matrix4x4 world{1.0f};
        Matrix4x4 inverse{1.0f};
        PoseCache() = default;
        PoseCache(const PoseCache&) {}
        PoseCache& operator=(const PoseCache&) { return *this; }
    };
    const PoseCache& Cached() const;

    // What a move reads sits beside localPosition_, on one or two lines.
    bool isRect_ = false;
    Transform* parent_ = nullptr;
    mutable PoseCache pose_;
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    std::vector<Transform*> children_;
    static inline std::uint64_t changeCount_ = 0;
    static inline std::uint64_t stamps_ = 0;
};

} // namespace engine
