/*
 * Hands a rect's world corners to the materials of the renderers below this object. Enabling the
 * component or setting a rect gathers the materials; Update then feeds the gathered list again, so
 * a moving rect stays matched. Without a rect nothing is gathered or fed.
 */
#include "game/ui/MaskParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/RectGeometry.h"

namespace Game {

void MaskParticle::OnEnable() { CollectMaterials(); }

void MaskParticle::SetMaskRectTr(engine::RectTransform* rect) {
    maskRectTr = rect;
    CollectMaterials();
}

bool MaskParticle::ReadCorners() {
    if (!maskRectTr) return false;
    corners_ = engine::ui::RectGeometry::WorldCorners(*maskRectTr);
    return true;
}

// Corner 0 gives the minimum and corner 2, the opposite one, the maximum, which describes the rect
// only while it lies parallel to the world axes.
void MaskParticle::Feed(engine::Material& material) const {
    material.SetFloat("_MinX", corners_[0].x);
    material.SetFloat("_MinY", corners_[0].y);
    material.SetFloat("_MaxX", corners_[2].x);
    material.SetFloat("_MaxY", corners_[2].y);
}

void MaskParticle::CollectMaterials() {
    if (!ReadCorners()) return;
    for (auto* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        // A renderer on this very object is left out; only those on objects below it are masked.
        engine::Material* material = renderer->gameObject() == gameObject() ? nullptr : renderer->sharedMaterial();
        if (!material) continue;
        material->shader = engine::Shader::kMaskAdditive;
        Feed(*material);
        materials_.push_back(material);
    }
}

void MaskParticle::Update() {
    if (!update_ || !ReadCorners()) return;
    for (const auto& material : materials_)
        if (material) Feed(*material);
}

} // namespace Game
