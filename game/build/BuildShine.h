#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Game {

// One-pulse outline of a snapping brick: a private transparent material appended to every
// renderer under the brick, its "_Alpha" rising and falling once.
class BuildShine : public engine::MonoBehaviour {
public:
    static constexpr float kPulseSpeed = 5.0f;

    std::vector<engine::Ref<engine::Renderer>> shineRenderers;
    std::shared_ptr<engine::Material> shineMaterial;
    float alpha = 0.0f;
    bool isRising = true;
    bool isShowing = false;

    void Start() override;
    void Update() override;
    // Appends the shine to every renderer under the brick and starts the pulse (ignored while showing).
    void ShowOutline();
    // Removes the shine from the renderers it was appended to and stops the pulse.
    void HideOutline();

private:
    void EnsureMaterial();
};

} // namespace Game
