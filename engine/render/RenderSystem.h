#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

// Holds the render backend (a NullRenderBackend unless the window or an off-screen
// context sets another) and draws a frame with it at the engine's render step.
class RenderSystem {
public:
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend& backend();
    // Adds the render step to the frame (once).
    static void EnsureRegistered();
};

} // namespace engine
