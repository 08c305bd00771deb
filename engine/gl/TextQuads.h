#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextGenerator.h"

namespace engine::gl {

class GlyphAtlas;

// One glyph in the text's own space (y up) and its part of the atlas in uv units.
struct GlyphQuad {
    Rect local;
    Rect uv;
    Color color;
    int character = -1; // UTF-16 position in the laid-out text
};

// Places the glyphs of laid-out text, line under line from `top`, through the glyph atlas.
// Glyphs are rasterised at `rasterScale` atlas pixels per text unit (their size on screen,
// so that scaled text stays sharp).
class TextQuads {
public:
    struct Placement {
        float top = 0.0f;
        // Where a line starts.
        std::function<float(const ui::TextLine&)> lineLeft;
        // Lines reaching below this are left out (none: all lines are kept).
        const float* bottom = nullptr;
        float rasterScale = 1.0f;
    };

    static void Build(const ui::TextLayout& layout, const ui::Font& font, GlyphAtlas& atlas, const Placement& placement,
                      std::vector<GlyphQuad>& out);
};

} // namespace engine::gl
