#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad in the object's xy plane: its size is the sprite's rect in
// pixels divided by pixels per unit, placed by the sprite's pivot, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The quad in local units (lower-left corner and size); empty without a sprite.
    Rect localRect() const;
    Bounds bounds() const override;
};

} // namespace engine
