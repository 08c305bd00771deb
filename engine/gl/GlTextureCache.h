#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Ref.h"
#include "engine/gl/GlTargetCache.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

// GL textures of Texture2D assets, uploaded on first use and again when their version
// changes, freed when the asset dies. A render texture answers with its colour target.
class GlTextureCache {
public:
    explicit GlTextureCache(GlTargetCache& targets);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture's GL name; a 1x1 white texture for none.
    GLuint Get(const Texture2D* texture);
    void Sweep();

private:
    struct Entry {
        Ref<Texture2D> texture;
        GLuint name = 0;
        std::uint64_t version = 0;
    };
    static void Upload(const Texture2D& texture, GLuint name);

    GlTargetCache& targets_;
    std::unordered_map<int, Entry> textures_;
    GLuint white_ = 0;
};

} // namespace engine::gl
