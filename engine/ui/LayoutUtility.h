#pragma once

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Sizes of a rect from its enabled layout elements: the largest answer among the elements
// of the highest priority that answer (0 when none does). Preferred is at least min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when an enabled ignorer on the object takes it out of layout groups.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine::ui
