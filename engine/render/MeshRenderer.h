#pragma once

#include "engine/core/SavedField.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the MeshFilter's mesh of its object with its materials (sub-mesh i with material i,
// the last material for sub-meshes beyond the list).
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    // The mesh to draw, or none.
    Mesh* mesh() const;
    Bounds bounds() const override;

    static void DeclareSavedFields(SavedFieldList<MeshRenderer>& fields) {
        fields.Add("sharedMaterials", &Renderer::sharedMaterials).Add("sortingOrder", &Renderer::sortingOrder);
        fields.Add("shadowCastingMode", &Renderer::shadowCastingMode).Add("receiveShadows", &Renderer::receiveShadows);
    }
};

} // namespace engine
