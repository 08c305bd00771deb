/*
 * Adds the pointer's delta to the local position at each drag step.
 */
#include "game/ui/DragImage.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace Game {

void DragImage::OnPointerDown(engine::ui::PointerEventData&) { pressed_ = transform()->localPosition(); }

void DragImage::OnDrag(engine::ui::PointerEventData& eventData) {
    const engine::Vector3 at = transform()->localPosition();
    // std::clamp needs low <= high, so the upper bound is raised: minX 5 with maxX 0 pins x to 5.
    transform()->SetLocalPosition({std::clamp(at.x + eventData.delta.x, minX, std::max(minX, maxX)),
                                   std::clamp(at.y + eventData.delta.y, minY, std::max(minY, maxY)), pressed_.z});
}

} // namespace Game
