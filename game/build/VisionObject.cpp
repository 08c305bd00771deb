/*
 * Gathers the renderers below the object on each enable and switches them together with uiRoot.
 * Renderers added later join at the next enable.
 */
#include "game/build/VisionObject.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Game {

void VisionObject::OnEnable() {
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetEnabled(false);
        // The list survives a disable, so a renderer already known must not be added twice.
        if (std::find(renderers_.begin(), renderers_.end(), engine::Ref<engine::Renderer>(renderer)) ==
            renderers_.end())
            renderers_.emplace_back(renderer);
    }
    if (uiRoot) uiRoot->SetActive(false);
    ShowMesh(false);
}

void VisionObject::ShowMesh(bool show) {
    isShow = show;
    // While disabled only the flag changes, and the next enable resets it to false.
    if (!enabled()) return;
    for (const auto& renderer : renderers_)
        if (renderer) renderer->SetEnabled(show);
    if (uiRoot) uiRoot->SetActive(show);
}

} // namespace Game
