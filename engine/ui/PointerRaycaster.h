#pragma once

namespace engine {
class GameObject;
}

#include "engine/math/Vector.h"

namespace engine::ui {

// A source of pointer targets besides the UI canvases (3D colliders seen by a camera).
// The event system asks the registered ones, highest `sortOrder` first, when no UI graphic
// is under the pointer.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // The object under the screen point (pixels, lower-left origin), or none.
    virtual GameObject* RaycastPointer(const Vector2& screenPoint) const = 0;
    virtual float sortOrder() const = 0;
};

} // namespace engine::ui
