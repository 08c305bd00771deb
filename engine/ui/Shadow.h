#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {

// A drop shadow: a copy of the graphic's triangles in `effectColor`, moved by
// `effectDistance`, drawn under the graphic.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper& mesh) override;

    // Appends vertices [start, end) of `verts` unchanged, then moves the ones in place by (x, y)
    // and gives them `color` (its alpha times theirs when `useGraphicAlpha`), so the copies
    // left in place draw first.
    void ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, std::size_t start, std::size_t end, float x,
                     float y) const;
};

} // namespace engine::ui
