/*
 * Creates and keeps the framebuffers for off-screen drawing: one per render texture, keyed by
 * instance ID, and one for the screen. Drawing goes to drawFramebuffer; with multisampling that is
 * a separate framebuffer, and Resolve must run before the colour texture shows the result. Get and
 * Screen build targets through Make, while Sweep, Screen and the destructor release them through
 * Free.
 */
#include "engine/gl/GlTargetCache.h"

#include <algorithm>

namespace engine::gl {

GlTargetCache::~GlTargetCache() {
    for (auto& [id, entry] : targets_) Free(entry.target);
    Free(screen_);
}

// Leaves the new target's drawFramebuffer bound for both drawing and reading.
GlTarget GlTargetCache::Make(const Vector2Int& size, int samples) {
    GlTarget target;
    target.size = size;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // A fresh target reads as transparent black.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    target.drawFramebuffer = target.framebuffer;
    if (samples > 1) AddSamples(target, samples);
    return target;
}

void GlTargetCache::AddSamples(GlTarget& target, int samples) {
    // A request for 8 samples where the driver allows 4 gets 4. If no more than 1 remains, the
    // target stays plain, with drawFramebuffer equal to framebuffer, which is what Resolve and
    // Free test for.
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    if (samples <= 1) return;
    const Vector2Int size = target.size;
    glGenRenderbuffers(1, &target.samplesColor);
    glBindRenderbuffer(GL_RENDERBUFFER, target.samplesColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &target.samplesDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.samplesDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &target.drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.samplesColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.samplesDepth);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlTargetCache::Resolve(const GlTarget& target) {
    if (target.drawFramebuffer == target.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    // The scissor box would cut the blit as well. Only colour is copied; depth and stencil stay in
    // the multisampled buffers.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, target.size.x, target.size.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
}

void GlTargetCache::Free(GlTarget& target) {
    // In a plain target both fields hold the same name, which is deleted once, further down.
    if (target.drawFramebuffer != target.framebuffer) glDeleteFramebuffers(1, &target.drawFramebuffer);
    if (target.samplesColor) glDeleteRenderbuffers(1, &target.samplesColor);
    if (target.samplesDepth) glDeleteRenderbuffers(1, &target.samplesDepth);
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target = GlTarget{};
}

// Size and sample count are read at the first request only. The returned reference holds until
// Sweep erases the entry, since an unordered_map does not move its elements when others are added.
const GlTarget& GlTargetCache::Get(const RenderTexture& texture) {
    auto it = targets_.find(texture.GetInstanceID());
    if (it == targets_.end())
        it = targets_
                 .emplace(texture.GetInstanceID(),
                          Entry{const_cast<RenderTexture*>(&texture),
                                Make({texture.width(), texture.height()}, texture.antiAliasing)})
                 .first;
    return it->second.target;
}

const GlTarget& GlTargetCache::Screen(const Vector2Int& size) {
    if (screen_.size != size) {
        Free(screen_);
        // An attachment without pixels would leave the framebuffer incomplete, so each side is at
        // least 1. The requested size is stored all the same: 0 x 600 makes a 1 x 600 buffer, and
        // the next call with 0 x 600 compares equal and keeps it.
        screen_ = Make(glm::max(size, Vector2Int(1)));
        screen_.size = size;
    }
    return screen_;
}

void GlTargetCache::Sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.texture) {
            ++it;
            continue;
        }
        Free(it->second.target);
        // The erased iterator must not be advanced; erase returns the next one.
        it = targets_.erase(it);
    }
}

} // namespace engine::gl
