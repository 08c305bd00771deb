/*
 * Works out how a mask narrows the clip inherited from above. Within copies the clip and either
 * cuts its scissor rect down or adds the mask to the stencil list, so siblings can start from the
 * same parent clip. Both kinds can apply at once.
 */
#include "engine/gl/UiClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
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
    const auto corners = ui::RectGeometry::WorldCorners(rect); // bottom-left, top-left, top-right, bottom-right
    const auto same = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
    // The first pair holds for an upright rect, the second for one turned by a quarter; a rect
    // turned by 45 degrees fails both and goes to the stencil.
    return (same(corners[0].x, corners[1].x) && same(corners[1].y, corners[2].y)) ||
           (same(corners[0].y, corners[1].y) && same(corners[1].x, corners[2].x));
}

Rect Intersect(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.xMax(), b.xMax()),
                            std::min(a.yMax(), b.yMax()));
}

} // namespace

UiClip UiClip::Within(const Transform& node, bool scissorAllowed) const {
    const ui::Mask* mask = node.isRect() ? EnabledMask(&node) : nullptr;
    if (!mask) return *this;
    UiClip clip = *this;
    const auto& rect = static_cast<const RectTransform&>(node);
    if (scissorAllowed && AxisAligned(rect)) {
        const Rect screen = ui::RectGeometry::ScreenRect(rect);
        clip.scissor = clip.scissored ? Intersect(clip.scissor, screen) : screen;
        clip.scissored = true;
    } else {
        // Appending keeps the list outermost first, as long as callers narrow from the top down.
        clip.stencilMasks.push_back(mask);
    }
    return clip;
}

bool UiClip::operator==(const UiClip& other) const {
    // An unused scissor rect carries no meaning, so it is left out when neither clip is scissored.
    return scissored == other.scissored && (!scissored || scissor == other.scissor) &&
           stencilMasks == other.stencilMasks;
}

} // namespace engine::gl
