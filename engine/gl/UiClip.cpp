#include "engine/gl/UiClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectGeometry.h"

namespace engine::gl {

namespace {

const ui::Mask* EnabledMask(const Transform* transform) {
    const auto* mask = transform->gameObject()->GetComponent<ui::Mask>();
    return mask && mask->isActiveAndEnabled() ? mask : nullptr;
}

bool AxisAligned(const RectTransform& rect) {
    constexpr float kTolerance = 0.01f;
    const auto corners = ui::RectGeometry::WorldCorners(rect);  // bottom-left, top-left, top-right, bottom-right
    const auto same = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
    return (same(corners[0].x, corners[1].x) && same(corners[1].y, corners[2].y)) ||
           (same(corners[0].y, corners[1].y) && same(corners[1].x, corners[2].x));
}

Rect Intersect(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.xMax(), b.xMax()),
                            std::min(a.yMax(), b.yMax()));
}

} // namespace

UiClip UiClip::Of(const ui::Graphic& graphic, bool scissorAllowed) {
    UiClip clip;
    for (const Transform* above = graphic.transform()->parent(); above; above = above->parent()) {
        const ui::Mask* mask = above->isRect() ? EnabledMask(above) : nullptr;
        if (!mask) continue;
        const auto& rect = *static_cast<const RectTransform*>(above);
        if (scissorAllowed && AxisAligned(rect)) {
            const Rect screen = ui::RectGeometry::ScreenRect(rect);
            clip.scissor = clip.scissored ? Intersect(clip.scissor, screen) : screen;
            clip.scissored = true;
        } else {
            clip.stencilMasks.push_back(mask);
        }
    }
    std::reverse(clip.stencilMasks.begin(), clip.stencilMasks.end());
    return clip;
}

bool UiClip::operator==(const UiClip& other) const {
    return scissored == other.scissored && (!scissored || scissor == other.scissor) &&
           stencilMasks == other.stencilMasks;
}

} // namespace engine::gl
