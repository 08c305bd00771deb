#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

// One sub-mesh (or sprite) of a renderer with the material it is drawn with.
struct DrawItem {
    Renderer* renderer = nullptr;
    Material* material = nullptr; // none: the backend's default material
    int subMesh = 0;
    int queue = RenderQueue::Geometry;
    float distance = 0.0f; // from the camera to the bounds' centre
};

// What a camera draws, in drawing order: opaque items by render queue, then transparent
// items farthest first (sorting order breaking ties). Renderers whose bounds lie outside
// the camera's view are left out.
class DrawList {
public:
    static std::vector<DrawItem> Collect(const Camera& camera);
};

} // namespace engine
