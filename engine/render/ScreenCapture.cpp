/*
 * Reads the screen through the current render backend, either into a new texture, into a given
 * render texture, or by way of the texture into a PNG file.
 */
#include "engine/render/ScreenCapture.h"

#include <fstream>

#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    auto texture = std::make_unique<Texture2D>(Screen::width(), Screen::height());
    const Rect area(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The null source stands for the screen, and the area covers the whole new texture.
    RenderSystem::backend().ReadPixels(nullptr, area, *texture, 0, 0);
    texture->Apply();
    return texture;
}

void ScreenCapture::CaptureScreenshotIntoRenderTexture(RenderTexture& target) {
    RenderSystem::backend().CopyScreen(target);
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    const std::vector<std::uint8_t> png = CaptureScreenshotAsTexture()->EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // An empty result means that encoding failed, which is reported like a file that did not open.
    if (!out || png.empty()) return false;
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

} // namespace engine
