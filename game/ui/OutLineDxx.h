#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Shadow.h"

namespace engine::ui {
class Text;
}

namespace Game::UI {

// An outline made of copies: for each offset, four diagonal copies of the glyphs in the
// effect colour around it (and a solid copy at a non-zero offset), the glyphs themselves
// drawn last. Offsets are authored for a 50-point font.
class OutLineDxx : public engine::ui::Shadow {
public:
    std::vector<engine::Vector2> offsets{{0.0f, 0.0f}, {0.0f, -6.0f}};

    // Appends the copies to the graphic's triangles.
    void ModifyMesh(engine::ui::VertexHelper& mesh) override;

private:
    // Font size × 0.02 of the text this sits on (1 without a text).
    float SizeFactor();

    engine::Ref<engine::ui::Text> text_;
    bool lookedUp_ = false;
};

} // namespace Game::UI
