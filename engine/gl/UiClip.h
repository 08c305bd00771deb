#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace engine::ui {
class Graphic;
class Mask;
}

namespace engine::gl {

// How the enabled masks above a graphic clip it: masks whose rect stays an axis-aligned
// screen rectangle (only when `scissorAllowed`) by the intersection of their rects, the
// others exactly through the stencil buffer, outermost first.
struct UiClip {
    bool scissored = false;
    Rect scissor;
    std::vector<const ui::Mask*> stencilMasks;

    static UiClip Of(const ui::Graphic& graphic, bool scissorAllowed);
    bool operator==(const UiClip& other) const;
};

} // namespace engine::gl
