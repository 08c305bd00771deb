#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/render/ShadowView.h"

namespace engine::gl {

// The depth of a shadow view's casters seen from its light, in a square depth texture that the
// mesh shader reads through a comparison sampler.
class GlShadowMap {
public:
    static constexpr int kSize = 1024;

    explicit GlShadowMap(GlMeshCache& meshes);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Draws the casters' depth; the caller's framebuffer stays bound. Returns the triangles drawn.
    long long Render(const ShadowView& view);
    // Binds the depth texture to texture unit 1 and makes unit 0 active again.
    void Bind();
    // World to the map's texture coordinates (xy) and depth (z), each 0..1, of the last Render.
    const Matrix4x4& worldToMap() const { return worldToMap_; }
    // The width of one map texel in world units, of the last Render.
    float texelSize() const { return texelSize_; }

private:
    void Make();
    // Draws the casters sharing items[first]'s mesh and sub-mesh in one call; returns past them.
    std::size_t DrawGroup(const std::vector<DrawItem>& items, std::size_t first, long long& triangles);

    GlMeshCache& meshes_;
    GlProgram program_;
    GLint viewProjection_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    std::vector<GlInstance> instances_;
    Matrix4x4 worldToMap_{1.0f};
    float texelSize_ = 0.0f;
};

} // namespace engine::gl
