#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class Transform;
}

namespace engine::ui {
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

    // This clip narrowed by the enabled mask on `node` (the same without one); the clip of a
    // graphic is that of its outermost ancestor narrowed down to its parent.
    UiClip Within(const Transform& node, bool scissorAllowed) const;
    bool operator==(const UiClip& other) const;
};

} // namespace engine::gl
