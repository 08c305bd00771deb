#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <vector>

// A chain of bones that lag behind their parent's motion and swing back. The root bone
// updates the whole chain below it after every per-frame update.
class SwingBone : public engine::MonoBehaviour {
public:
    bool isRoot = true;
    float drag = 50.0f;
    float angelDrag = 50.0f;
    bool affectChild = true;

    void LateUpdate() override;
    void UpdateBone(float deltaTime);

    const std::vector<engine::Ref<SwingBone>>& childBones() const { return childBones_; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Transform> cachedTransform_;
    engine::Vector3 lastPosition_{0.0f};
    engine::Quaternion targetRotation_ = engine::QuaternionUtil::identity();
    std::vector<engine::Ref<SwingBone>> childBones_;
};
