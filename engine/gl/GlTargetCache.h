#pragma once

#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace engine::gl {

// A framebuffer with an RGBA8 colour texture and a depth-stencil buffer; a multisampled one
// draws into its own buffers and is resolved into the texture.
struct GlTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    Vector2Int size{0};
    GLuint drawFramebuffer = 0; // framebuffer, or the multisampled one
    GLuint samplesColor = 0;
    GLuint samplesDepth = 0;
};

// Framebuffers of render textures (made on first use, freed when the texture dies) and
// the off-screen screen target.
class GlTargetCache {
public:
    GlTargetCache() = default;
    ~GlTargetCache();
    GlTargetCache(const GlTargetCache&) = delete;
    GlTargetCache& operator=(const GlTargetCache&) = delete;

    const GlTarget& Get(const RenderTexture& texture);
    // Copies a multisampled target's drawing into its texture (nothing for a plain one).
    static void Resolve(const GlTarget& target);
    // The off-screen screen, resized to `size` when it differs.
    const GlTarget& Screen(const Vector2Int& size);
    // Frees framebuffers of destroyed render textures.
    void Sweep();

private:
    struct Entry {
        Ref<RenderTexture> texture;
        GlTarget target;
    };
    static GlTarget Make(const Vector2Int& size, int samples = 1);
    static void AddSamples(GlTarget& target, int samples);
    static void Free(GlTarget& target);

    std::unordered_map<int, Entry> targets_;
    GlTarget screen_;
};

} // namespace engine::gl
