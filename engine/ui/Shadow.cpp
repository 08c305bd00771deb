/*
 * Rewrites a graphic's triangle list so that a tinted, shifted copy comes before the original
 * triangles.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void Shadow::ModifyMesh(VertexHelper& mesh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    mesh.GetUIVertexStream(verts);
    ApplyShadow(verts, Color32::From(effectColor), 0, verts.size(), effectDistance.x, effectDistance.y);
    mesh.SetUIVertexTriangleStream(verts);
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, std::size_t start, std::size_t end,
                         float x, float y) const {
    verts.reserve(verts.size() + (end - start));
    // The end index is fixed, so appended copies are not shadowed again. Three vertices become
    // six: 0..2 the shadow, 3..5 the original.
    for (std::size_t i = start; i < end; ++i) {
        verts.push_back(verts[i]);
        UIVertex& moved = verts[i];
        moved.position.x += x;
        moved.position.y += y;
        Color32 shade = color;
        // Both alphas are 0..255, so the product is scaled back: 128 * 128 / 255 = 64.
        if (useGraphicAlpha) shade.a = static_cast<unsigned char>(color.a * moved.color.a / 255);
        moved.color = shade;
    }
}

} // namespace engine::ui
