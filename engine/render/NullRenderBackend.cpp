/*
 * Records the passes that cameras would draw and models each target as one flat colour.
 * RenderFrame starts a new pass list, while RenderCamera adds to the current one. Base cameras
 * that clear to a solid colour fill the map that ReadPixels and CopyScreen consult.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

void NullRenderBackend::RenderFrame() {
    passes_.clear();
    for (Camera* base : Camera::BaseCamerasInOrder()) DrawStack(*base);
    ++frames_;
}

void NullRenderBackend::RenderCamera(Camera& camera) {
    if (camera.renderType == CameraRenderType::Base)
        DrawStack(camera);
    else
        passes_.push_back({&camera, camera.targetTexture, DrawList::Collect(camera)});
}

void NullRenderBackend::DrawStack(Camera& base) {
    for (Camera* camera : base.StackInOrder()) {
        // Overlay cameras draw into their base camera's target.
        if (camera == &base && camera->clearFlags == CameraClearFlags::SolidColor)
            clearColors_[TargetKey(base.targetTexture.get())] = camera->backgroundColor;
        passes_.push_back({camera, base.targetTexture, DrawList::Collect(*camera)});
    }
}

void NullRenderBackend::ReadPixels(const RenderTexture* source, const Rect& area, Texture2D& target, int destX,
                                   int destY) {
    auto it = clearColors_.find(TargetKey(source));
    const Color color = it == clearColors_.end() ? Color::clear() : it->second;
    // Sizes round to the nearest pixel, so 2.6 gives 3; zero or less writes nothing.
    const int width = static_cast<int>(std::lround(area.width)), height = static_cast<int>(std::lround(area.height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) target.SetPixel(destX + x, destY + y, color);
}

void NullRenderBackend::CopyScreen(RenderTexture& target) {
    auto screen = clearColors_.find(TargetKey(nullptr));
    // If the screen was never cleared, the target keeps its earlier colour.
    if (screen != clearColors_.end()) clearColors_[TargetKey(&target)] = screen->second;
}

} // namespace engine
