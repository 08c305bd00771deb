/*
 * Swaps the renderer's material list for one translucent material while the highlight is on, and
 * puts the saved list back when it goes off or the component is destroyed.
 */
#include "game/collection/ModelOutline.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void ModelOutline::Refresh() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (!highlighted) {
        Restore();
        return;
    }
    if (!silhouette_) {
        silhouette_ = std::make_unique<engine::Material>("Standard/Transparent");
        // Saved only when the silhouette is created; a later Refresh would otherwise store the
        // silhouette as the original.
        original_ = renderer->sharedMaterials;
    }
    engine::Color color = outlineColor;
    color.a *= kSilhouetteAlpha;
    silhouette_->color = color;
    silhouette_->SetFloat("_Outline", outlineWidth);
    renderer->sharedMaterials = {silhouette_.get()};
}

void ModelOutline::Restore() {
    if (!silhouette_) return;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    // Skipped when another material has since been put first, so that change survives.
    if (renderer && renderer->sharedMaterial() == silhouette_.get()) renderer->sharedMaterials = original_;
    silhouette_.reset();
    original_.clear();
}

} // namespace Game
