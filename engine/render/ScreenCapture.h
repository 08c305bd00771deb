#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Pictures of the screen as last drawn by the render backend.
class ScreenCapture {
public:
    // A texture of the screen's size holding its pixels.
    static std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Copies the screen into `target` (stretched to its size), on the GPU where there is one.
    static void CaptureScreenshotIntoRenderTexture(RenderTexture& target);
    // Writes the screen as a PNG file; false when the file cannot be written.
    static bool CaptureScreenshot(const std::string& path);
};

} // namespace engine
