/*
 * Finds a graphic's canvas, its drawn colour and whether a screen point hits it. The canvas is
 * cached against the hierarchy version, while the colour and hits are worked out on each call.
 * Raycast goes from the graphic's own flag and rect to the groups and masks above.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectGeometry.h"

namespace engine::ui {

Canvas* Graphic::canvas() const {
    const std::uint64_t version = Transform::hierarchyVersion();
    // A separate found flag lets a null result be cached too.
    if (!canvas_.found || canvas_.version != version) {
        canvas_.canvas = gameObject()->GetComponentInParent<Canvas>();
        canvas_.version = version;
        canvas_.found = true;
    }
    return canvas_.canvas;
}

Color Graphic::drawColor() const {
    Color c = color;
    c.a *= CanvasGroup::AlphaOf(gameObject());
    return c;
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect && RectGeometry::Contains(*rect, screenPoint);
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled() || !ContainsScreenPoint(screenPoint)) return false;
    if (!CanvasGroup::AllowsRaycasts(gameObject())) return false;
    // Starts at the parent, so a Mask on this object does not limit its own hits.
    for (Transform* at = transform()->parent(); at; at = at->parent()) {
        for (auto* mask : at->gameObject()->GetComponents<Mask>())
            if (mask->isActiveAndEnabled() && !mask->Contains(screenPoint)) return false;
    }
    return true;
}

} // namespace engine::ui
