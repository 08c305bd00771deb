/*
 * Lends its camera an outline material that this component owns.
 */
#include "game/build/OutlineCamera.h"

#include "engine/core/GameObject.h"

namespace Game {

void OutlineCamera::Awake() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_ || outlineShader.empty()) return;
    material_ = std::make_unique<engine::Material>(outlineShader);
    material_->SetFloat("_Outline", kOutlineWidth);
    camera_->outlineMaterial = material_.get();
}

void OutlineCamera::OnDestroy() {
    // The camera is detached before the material is freed, and only if it still uses this one, so
    // a material set by other code stays.
    if (camera_ && camera_->outlineMaterial.get() == material_.get()) camera_->outlineMaterial = nullptr;
    material_.reset();
}

} // namespace Game
