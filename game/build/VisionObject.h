#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Game {

// Shows or hides the renderers below it and its UI root together; hidden whenever it is enabled.
class VisionObject : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> uiRoot;
    bool isShow = false;

    // Stores the flag; while enabled, shows or hides the renderers and the UI root by it.
    void ShowMesh(bool show);
    const std::vector<engine::Ref<engine::Renderer>>& renderers() const { return renderers_; }

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::Renderer>> renderers_;
};

} // namespace Game
