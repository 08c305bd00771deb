/*
 * Draws an outline by adding shifted, coloured copies of the mesh's vertices around each offset.
 */
#include "game/ui/OutLineDxx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace Game::UI {

// Font size 50 gives 1.0 and size 30 gives 0.6; without a text the factor is 1. The lookup runs
// once, even when it finds nothing.
float OutLineDxx::SizeFactor() {
    if (!lookedUp_) {
        text_ = gameObject()->GetComponent<engine::ui::Text>();
        lookedUp_ = true;
    }
    return text_ ? static_cast<float>(text_->fontSize) * 0.02f : 1.0f;
}

// The factor scales the offsets but not effectDistance. An inactive effect leaves the mesh
// untouched.
void OutLineDxx::ModifyMesh(engine::ui::VertexHelper& mesh) {
    if (!IsActive()) return;
    std::vector<engine::ui::UIVertex> verts;
    mesh.GetUIVertexStream(verts);
    verts.reserve(verts.size() * offsets.size() * 5);
    const engine::Color32 color = engine::Color32::From(effectColor);
    const float factor = SizeFactor();
    const engine::Vector2 d = effectDistance;
    // Each ApplyShadow call must get just the block appended by the call before it. With N
    // vertices and one non-zero offset the ranges are 0 to N, N to 2N, and so on up to 4N to 5N,
    // so start, mark, s2 and s3 are sizes noted before the list grows.
    std::size_t start = 0;
    for (const engine::Vector2& offset : offsets) {
        std::size_t mark = verts.size();
        const engine::Vector2 b = offset * factor;
        // Compares the squared length: an offset shorter than about 0.00001 skips the centre copy,
        // which would lie on the text itself, and gets just the four corner copies.
        if (glm::dot(offset, offset) >= 1e-10f) {
            ApplyShadow(verts, color, start, verts.size(), b.x, b.y);
            start = mark;
            mark = verts.size();
        }
        ApplyShadow(verts, color, start, verts.size(), b.x + d.x, b.y + d.y);
        const std::size_t s2 = verts.size();
        ApplyShadow(verts, color, mark, verts.size(), b.x + d.x, b.y - d.y);
        const std::size_t s3 = verts.size();
        ApplyShadow(verts, color, s2, verts.size(), b.x - d.x, b.y + d.y);
        start = verts.size();
        ApplyShadow(verts, color, s3, verts.size(), b.x - d.x, b.y - d.y);
    }
    mesh.SetUIVertexTriangleStream(verts);
}

} // namespace Game::UI
