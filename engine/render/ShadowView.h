#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"

namespace engine {

// What the shadow-casting light sees for one camera: the opaque sub-meshes that cast shadows on the
// camera's layers and the light's view and projection fitted around them.
class ShadowView {
public:
    // Empty (no light) when no light throws shadows or nothing on the camera's layers casts one.
    static ShadowView Of(const Camera& camera);
    // The first enabled directional light with shadows, or none; none while the quality settings
    // disable shadows.
    static const Light* ShadowLight();

    const Light* light = nullptr;
    // Filtered edges: the light asks for soft shadows and the quality settings allow them.
    bool soft = false;
    std::vector<DrawItem> casters;
    // World to the light's clip space; the casters' box fills it.
    Matrix4x4 viewProjection{1.0f};

private:
    void Fit();
};

} // namespace engine
