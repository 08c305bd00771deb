/*
 * Works out a sprite's quad in local units and carries it into world space for the bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/WorldBounds.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
    const Sprite* drawn = sprite.get();
    if (!drawn || drawn->pixelsPerUnit() <= 0.0f) return {};
    const Vector2 size = drawn->rect().size() / drawn->pixelsPerUnit();
    // A 200 by 100 pixel rect at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
    return {-drawn->pivot().x * size.x, -drawn->pivot().y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::bounds() const {
    const Rect local = localRect();
    return TransformBounds(transform()->localToWorldMatrix(),
                           Bounds(Vector3(local.center(), 0.0f), Vector3(local.width, local.height, 0.0f)));
}

} // namespace engine
