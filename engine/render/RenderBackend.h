#pragma once

#include "engine/math/Rect.h"

namespace engine {

class Camera;
class RenderTexture;
class Texture2D;

// Draws the render state kept by cameras, renderers, lights and the UI.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // One frame: every base camera with its stack in depth order, then screen-space UI.
    virtual void RenderFrame() = 0;
    // Draws one camera (and, for a base camera, its stack) into its target now.
    virtual void RenderCamera(Camera& camera) = 0;
    // Copies `area` (pixels, lower-left origin) of `source` (none: the screen) to
    // (destX, destY) of `target`; pixels outside either stay as they were.
    virtual void ReadPixels(const RenderTexture* source, const Rect& area, Texture2D& target, int destX, int destY) = 0;
    // Copies the screen as last drawn into `target`, stretched to its size.
    virtual void CopyScreen(RenderTexture& target) = 0;
    // Frames drawn by RenderFrame.
    virtual long long framesRendered() const = 0;
};

} // namespace engine
