/*
 * Turns a sprite's pixel size and border into the sizes layout works with. nativeSize does the
 * conversion, and both the preferred size and SetNativeSize build on it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {
namespace {

float ReferencePixelsPerUnit(const Graphic& graphic) {
    Canvas* canvas = graphic.canvas();
    CanvasScaler* scaler = canvas ? canvas->rootCanvas()->GetComponent<CanvasScaler>() : nullptr;
    return scaler ? scaler->referencePixelsPerUnit : 100.0f;
}

} // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Vector2 Image::nativeSize() const {
    if (!sprite) return Vector2(0.0f);
    // Sprite pixels per canvas unit: 200 pixels per unit against a reference of 100 gives 2, so 64
    // pixels become 32 units. A density of zero or less counts as 1.
    float density = sprite->pixelsPerUnit() / ReferencePixelsPerUnit(*this);
    return sprite->rect().size() / (density > 0 ? density : 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    // With the anchors together, the size delta is the rect's whole size, whatever the parent's
    // size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(nativeSize());
}

float Image::minSize(int axis) const {
    if (!sprite || (type != ImageType::Sliced && type != ImageType::Tiled)) return 0.0f;
    const Vector4& border = sprite->border();
    return axis == 0 ? border.x + border.z : border.y + border.w;
}

float Image::preferredSize(int axis) const { return nativeSize()[axis]; }

Vector2 Image::mainTextureSize() const {
    const Texture2D* texture = sprite ? sprite->texture() : nullptr;
    return texture ? Vector2(texture->width(), texture->height()) : Graphic::mainTextureSize();
}

} // namespace engine::ui
