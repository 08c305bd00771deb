#pragma once

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Sizes of a rect from its enabled layout elements (the largest answer wins; 0 when
// there is none; flexible -1 counts as 0).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

} // namespace engine::ui
