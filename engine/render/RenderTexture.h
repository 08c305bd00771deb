#pragma once

#include "engine/core/Object.h"

namespace engine {

// An off-screen colour (RGBA8) and depth target of a camera; the backend makes its
// surfaces on first use. Texture2D::ReadPixels reads the active one.
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, int depth = 24);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    // The render texture read by Texture2D::ReadPixels; none means the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

private:
    int width_;
    int height_;
    int depth_;
};

} // namespace engine
