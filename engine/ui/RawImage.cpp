/*
 * Derives sizes from the assigned texture, leaving the rect alone when there is no texture.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!texture || !rect) return;
    // With both anchors together, the size delta is the whole size: 256 pixels at uv width 0.5
    // give 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(
        {static_cast<float>(texture->width()) * uvRect.width, static_cast<float>(texture->height()) * uvRect.height});
}

Vector2 RawImage::mainTextureSize() const {
    return texture ? Vector2(texture->width(), texture->height()) : Graphic::mainTextureSize();
}

} // namespace engine::ui
