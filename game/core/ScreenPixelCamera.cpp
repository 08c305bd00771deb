/*
 * Sizes and places an orthographic camera from the current screen size, putting pixel (0, 0) at
 * the lower left corner of the view.
 */
#include "game/core/ScreenPixelCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game {

void ScreenPixelCamera::Fit() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera)
        return;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    camera->orthographic = true;
    // Half the view height: 1080 pixels give 540.
    camera->orthographicSize = height * 0.5f;
    transform()->SetPosition({width * 0.5f, height * 0.5f, -kDistance});
}

} // namespace Game
