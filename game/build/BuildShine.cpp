/*
 * Lays one extra material over the renderers below this object and pulses its opacity. The
 * renderers share that single instance, so one write per frame in Update changes them all.
 */
#include "game/build/BuildShine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/ResourceMgr.h"

#include <algorithm>

namespace Game {

void BuildShine::Start() { EnsureMaterial(); }

void BuildShine::EnsureMaterial() {
    // Start and ShowOutline both come here, so the outline can be requested before Start has run;
    // the material is made once.
    if (shineMaterial) return;
    ResourceMgr* resources = ResourceMgr::Instance();
    engine::Material* source = resources ? resources->LoadAsset<engine::Material>("Materials/Transparent") : nullptr;
    // A copy keeps the alpha changes off the loaded asset.
    shineMaterial = source ? std::make_shared<engine::Material>(*source)
                           : std::make_shared<engine::Material>("Standard/Transparent");
    shineMaterial->name = "OutlineMask (Instance)";
}

void BuildShine::ShowOutline() {
    if (isShowing) return;
    EnsureMaterial();
    shineRenderers.clear();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->sharedMaterials.push_back(shineMaterial.get());
        shineRenderers.push_back(renderer);
    }
    isShowing = true;
}

void BuildShine::HideOutline() {
    for (const auto& renderer : shineRenderers) {
        if (!renderer) continue;
        auto& materials = renderer->sharedMaterials;
        // Matching by address removes just this material and keeps the others in order.
        materials.erase(std::remove_if(materials.begin(), materials.end(),
                                       [this](const auto& material) { return material.get() == shineMaterial.get(); }),
                        materials.end());
    }
    shineRenderers.clear();
    isShowing = false;
}

void BuildShine::Update() {
    if (!isShowing) return;
    const float step = kPulseSpeed * engine::Time::deltaTime();
    if (isRising) {
        alpha += step;
        // Alpha isn't clamped: 0.98 plus a step of 0.05 writes 1.03, and the next equal step
        // brings it back to 0.98.
        if (alpha >= 1.0f) isRising = false;
    } else {
        alpha -= step;
        if (alpha <= 0.0f) {
            isRising = true;
            // One fall to zero ends the pulse; Update then does nothing until isShowing is set
            // again.
            isShowing = false;
        }
    }
    shineMaterial->SetFloat("_Alpha", alpha);
}

} // namespace Game
