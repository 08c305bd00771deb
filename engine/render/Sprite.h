#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture: its rect in texture pixels, pivot (fraction of the rect),
// pixels per unit and nine-slice border (left, bottom, right, top) in pixels.
class Sprite : public Object {
public:
    Sprite(Texture2D* texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           const Vector4& border = Vector4(0.0f))
        : texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border) {}

    Texture2D* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

} // namespace engine
