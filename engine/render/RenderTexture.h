#pragma once

#include "engine/render/Texture2D.h"

namespace engine {

// An off-screen colour (RGBA8) and depth target of a camera; the backend makes its
// surfaces on first use and keeps its pixels. It is a texture like any other for what
// draws textures (a RawImage shows it); Texture2D::ReadPixels reads the active one.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height, int depth = 24);

    int depth() const { return depth_; }

    // Samples per pixel (1, 2, 4 or 8); more than one draws multisampled and resolves into the
    // texture after each camera. Read when the backend first makes the surfaces.
    int antiAliasing = 1;

    // The render texture read by Texture2D::ReadPixels; none means the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

private:
    int depth_;
};

} // namespace engine
