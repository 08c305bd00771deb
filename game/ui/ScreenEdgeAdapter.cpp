/*
 * Places the object once, in Start, so later changes to the resolution or camera are not followed;
 * without a camera the object and panRoot stay where they were.
 */
#include "game/ui/ScreenEdgeAdapter.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game {

void ScreenEdgeAdapter::Start() {
    if (!mainCamera) return;
    const engine::Rect pixels = mainCamera->pixelRect();
    float x = mainCamera->ScreenToWorldPoint({pixels.xMax(), pixels.yMax(), mainCamera->nearClipPlane}).x;
    if (mainCamera->aspect() >= 1.0f) x -= distanceFromEdge;
    transform()->SetPosition({x, 0.0f, 0.0f});
    if (panRoot) panRoot->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

} // namespace Game
