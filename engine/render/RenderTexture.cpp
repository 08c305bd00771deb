/*
 * Builds render textures without pixel data and keeps the one active target as a Ref.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

namespace {
Ref<RenderTexture>& Active() {
    static Ref<RenderTexture> active;
    return active;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture2D(std::max(1, width), std::max(1, height), NoPixels{}), depth_(depth) {}

RenderTexture* RenderTexture::active() { return Active().get(); }
void RenderTexture::SetActive(RenderTexture* texture) { Active() = texture; }

} // namespace engine
