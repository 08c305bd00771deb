#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing but keeps what a frame would draw: each camera pass with its draw list,
// and per target the colour its last clearing camera cleared to. ReadPixels gives that
// colour (transparent black for a target never cleared).
class NullRenderBackend : public RenderBackend {
public:
    struct Pass {
        Ref<Camera> camera;
        Ref<RenderTexture> target; // none: the screen
        std::vector<DrawItem> items;
    };

    void RenderFrame() override;
    void RenderCamera(Camera& camera) override;
    void ReadPixels(const RenderTexture* source, const Rect& area, Texture2D& target, int destX, int destY) override;
    // The target reads back the screen's colour.
    void CopyScreen(RenderTexture& target) override;
    long long framesRendered() const override { return frames_; }

    // The passes of the last frame (or of the last RenderCamera calls since it).
    const std::vector<Pass>& lastPasses() const { return passes_; }

private:
    void DrawStack(Camera& base);
    static int TargetKey(const RenderTexture* target) { return target ? target->GetInstanceID() : 0; }

    long long frames_ = 0;
    std::vector<Pass> passes_;
    std::map<int, Color> clearColors_;
};

} // namespace engine
