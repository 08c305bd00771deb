/*
 * Start puts the UI camera on the main camera's stack, unless it is there already, then applies
 * ScaleFor's result for the screen to both roots.
 */
#include "game/build/SceneAdapter.h"

#include "engine/core/Screen.h"
#include "game/core/GameHost.h"

#include <algorithm>

namespace Game {

float SceneAdapter::ScaleFor(float aspect) const {
    if (aspect <= minAdapter) return minScale;
    if (aspect >= maxAdapter) return maxScale;
    // With the defaults an aspect of 1.9 gives 0.9 + 0.1 / 0.2 * 0.1 = 0.95. Equal limits do not
    // get here, as one of the two tests above has then returned, so the divisor is not zero.
    return minScale + (aspect - minAdapter) / (maxAdapter - minAdapter) * (maxScale - minScale);
}

void SceneAdapter::ResetCam() {
    for (const auto& camera : camList)
        if (camera) camera->rect = engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

void SceneAdapter::Start() {
    GameHost* host = GameHost::Get();
    const engine::Ref<engine::Camera> uiCamera = host ? host->UICamera() : engine::Ref<engine::Camera>();
    if (MainCamera && uiCamera) {
        auto& stack = MainCamera->cameraStack;
        if (std::find(stack.begin(), stack.end(), uiCamera) == stack.end()) stack.push_back(uiCamera);
    }
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
    const float scale = ScaleFor(aspect);
    for (const auto& root : {sceneRoot, tileRoot})
        if (root) root->SetLocalScale(engine::Vector3(scale));
}

} // namespace Game
