#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace engine::gl {

// Draws particle systems and trails as camera-facing quads, each renderer in one call from
// one streamed vertex buffer: blended over the scene without depth writes, additive when the
// material's shader name holds "Additive". A material with the shader "Custom/MaskAdditive"
// clips to the world rectangle its floats "_MinX", "_MinY", "_MaxX", "_MaxY" give. Without a
// texture, particles take a soft round dot.
class GlParticleRenderer {
public:
    explicit GlParticleRenderer(GlTextureCache& textures);
    ~GlParticleRenderer();
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    // Each returns the triangles drawn; the caller's program and blend state are to be set again.
    long long Draw(const ParticleSystem& system, const Material* material, const Camera& camera);
    long long Draw(const TrailRenderer& trail, const Material* material, const Camera& camera);

    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Vector4 color;
    };

private:
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector4& colorAB,
                 const Vector4& colorCD, float vA, float vC);
    // Sends the quads gathered to the GPU and draws them.
    long long Flush(const Material* material, const Camera& camera, const Texture2D* fallback);
    void EnsureIndices(std::size_t quads);

    GlTextureCache& textures_;
    GlProgram program_;
    GLint viewProjection_, texture_, tint_, clip_, clipRect_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t indexedQuads_ = 0;
    std::vector<Vertex> vertices_;
    Texture2D dot_;
};

} // namespace engine::gl
