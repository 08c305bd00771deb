/*
 * Hands out GL texture names for engine textures. Get uploads an ordinary texture when its version
 * differs from the one last sent, passes a render texture on to the target cache, and falls back
 * to a single white pixel. Sweep deletes the names of textures that have died.
 */
#include "engine/gl/GlTextureCache.h"

namespace engine::gl {

GlTextureCache::GlTextureCache(GlTargetCache& targets) : targets_(targets) {
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter reads mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

void GlTextureCache::Upload(const Texture2D& texture, GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.GetPixels32().data());
    // Filter and wrap are set along with the pixels, so a change to either reaches GL with the
    // next new version. Wrap modes other than Repeat clamp.
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint GlTextureCache::Get(const Texture2D* texture) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return white_;
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) return targets_.Get(*target).color;
    Entry& entry = textures_[texture->GetInstanceID()];
    // A new entry holds version 0, so the first upload relies on the texture's own version being
    // something else.
    if (!entry.name) {
        glGenTextures(1, &entry.name);
        entry.texture = const_cast<Texture2D*>(texture);
    }
    if (entry.version != texture->version()) {
        Upload(*texture, entry.name);
        entry.version = texture->version();
    }
    return entry.name;
}

void GlTextureCache::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        it = textures_.erase(it);
    }
}

} // namespace engine::gl
