#pragma once

#include "engine/ui/LayoutElements.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Sizes of a rect from its enabled layout elements: the largest answer among the elements
// of the highest priority that answer (0 when none does). Preferred is at least min.
class LayoutUtility {
public:
    struct Sizes {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    };
    // All three sizes along an axis in one pass over the elements.
    static Sizes GetSizes(const RectTransform& rect, int axis);
    // The same from an object's gathered layout components.
    static Sizes GetSizes(const LayoutElements::Entry& entry, int axis);
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when an enabled ignorer on the object takes it out of layout groups.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine::ui
