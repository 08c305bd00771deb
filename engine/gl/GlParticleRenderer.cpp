/*
 * Turns particles and trails into quads in world space and draws each system or trail with a
 * single indexed call. Both Draw overloads refill the shared `vertices_` through AddQuad and hand
 * over to Flush, which picks tint, clipping, texture and blending from the material and uploads
 * the vertices. The index buffer holds the same pattern for any quads, so EnsureIndices rebuilds
 * it just when a draw needs more than before. Flush leaves its program, vertex array, blending and
 * disabled depth writes in place.
 */
#include "engine/gl/GlParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine::gl {

namespace {

constexpr int kDotSize = 32;

Vector4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// White with an alpha that falls smoothly from the centre to the rim.
void PaintDot(Texture2D& dot) {
    const float half = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Measured from the texel's centre, hence the 0.5, and scaled so that 1 is the rim;
            // the corners lie beyond it and clamp to alpha 0.
            const float distance = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float alpha = std::clamp(1.0f - distance, 0.0f, 1.0f);
            // Smoothstep: halfway out alpha stays 0.5, while a quarter of the way out 0.75 becomes
            // 0.5625 * 1.5 = 0.84.
            dot.SetPixel(x, y, Color(1, 1, 1, alpha * alpha * (3.0f - 2.0f * alpha)));
        }
    dot.Apply();
}

} // namespace

GlParticleRenderer::GlParticleRenderer(GlTextureCache& textures)
    : textures_(textures), program_(GlShaders::kParticleVertex, GlShaders::kParticleFragment),
      viewProjection_(program_.Location("uViewProjection")), texture_(program_.Location("uTexture")),
      tint_(program_.Location("uTint")), clip_(program_.Location("uClip")), clipRect_(program_.Location("uClipRect")),
      dot_(kDotSize, kDotSize) {
    dot_.name = "Particle Dot";
    PaintDot(dot_);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The element buffer binding is stored in the vertex array, so it has to be made while that is
    // bound. The attributes likewise remember the vertex buffer, so Flush can refill it without
    // setting them again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto attribute = [](GLuint slot, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 3, offsetof(Vertex, position));
    attribute(kUv, 2, offsetof(Vertex, uv));
    attribute(kColor, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

GlParticleRenderer::~GlParticleRenderer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Corners go around the quad, a and b on one edge and c and d on the opposite one, because the
// indices split it into a-b-c and a-c-d. Colour and v vary from edge AB to edge CD, u from a to b.
void GlParticleRenderer::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                 const Vector4& colorAB, const Vector4& colorCD, float vA, float vC) {
    vertices_.push_back({a, {0.0f, vA}, colorAB});
    vertices_.push_back({b, {1.0f, vA}, colorAB});
    vertices_.push_back({c, {1.0f, vC}, colorCD});
    vertices_.push_back({d, {0.0f, vC}, colorCD});
}

long long GlParticleRenderer::Draw(const ParticleSystem& system, const Material* material, const Camera& camera) {
    // Halved because the quad reaches half its size to either side of the centre.
    const Vector3 right = camera.transform()->right() * 0.5f;
    const Vector3 up = camera.transform()->up() * 0.5f;
    const Matrix4x4 toWorld = system.simulationToWorld();
    vertices_.clear();
    for (const Particle& particle : system.particles()) {
        // The matrix moves the centre only; the quad's extent comes from SizeOf and the camera's
        // axes.
        const Vector3 centre(toWorld * Vector4(particle.position, 1.0f));
        const float size = system.SizeOf(particle);
        const Vector3 r = right * size, u = up * size;
        const Vector4 color = ToVector(system.ColorOf(particle));
        AddQuad(centre - u - r, centre - u + r, centre + u + r, centre + u - r, color, color, 0.0f, 1.0f);
    }
    return Flush(material, camera, &dot_);
}

long long GlParticleRenderer::Draw(const TrailRenderer& trail, const Material* material, const Camera& camera) {
    const Vector3 eye = camera.transform()->position();
    const int count = trail.positionCount();
    // Half-width offsets across the strip at each point, facing the camera.
    std::vector<Vector3> sides(static_cast<std::size_t>(count), Vector3(0.0f));
    for (int i = 0; i < count; ++i) {
        const Vector3 here = trail.GetPosition(i);
        // The direction runs from the previous point to the next, clamped at the ends: of five
        // points, point 2 uses 3 minus 1, and point 0 uses 1 minus 0.
        const Vector3 along = trail.GetPosition(std::min(i + 1, count - 1)) - trail.GetPosition(std::max(i - 1, 0));
        const Vector3 across = glm::cross(along, eye - here);
        const float length = glm::length(across);
        const float age = trail.AgeAlong(i);
        const float width = trail.startWidth + (trail.endWidth - trail.startWidth) * age;
        // The cross product vanishes where neighbours coincide or the trail points at the eye. The
        // offset then stays zero and the strip pinches to a point instead of dividing by zero.
        if (length > 1e-6f) sides[static_cast<std::size_t>(i)] = across / length * (width * 0.5f);
    }
    vertices_.clear();
    // Neighbouring quads share the offsets, colour and v of their common point, so the strip has
    // no gaps. With fewer than two points no quad is added and Flush returns 0.
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3 a = trail.GetPosition(i), b = trail.GetPosition(i + 1);
        const Vector3 &sa = sides[static_cast<std::size_t>(i)], &sb = sides[static_cast<std::size_t>(i + 1)];
        const float ageA = trail.AgeAlong(i), ageB = trail.AgeAlong(i + 1);
        AddQuad(a - sa, a + sa, b + sb, b - sb, ToVector(Color::Lerp(trail.startColor, trail.endColor, ageA)),
                ToVector(Color::Lerp(trail.startColor, trail.endColor, ageB)), ageA, ageB);
    }
    return Flush(material, camera, nullptr);
}

// Needs the vertex array bound, as the element buffer is bound through it. Growth at least
// doubles, so slowly rising counts rarely rebuild: with 100 quads indexed, a request for 101
// builds 200, or 1200 indices.
void GlParticleRenderer::EnsureIndices(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    indexedQuads_ = std::max(quads, indexedQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexedQuads_ * 6);
    for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
        const std::uint32_t first = q * 4;
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

long long GlParticleRenderer::Flush(const Material* material, const Camera& camera, const Texture2D* fallback) {
    const std::size_t quads = vertices_.size() / 4;
    if (quads == 0) return 0;
    program_.Use();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The sampler reads unit 0, so that unit has to be the active one when the texture is bound
    // below.
    glUniform1i(texture_, 0);
    const Color tint = material ? material->color : Color::white();
    glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
    // Clipping needs the exact shader name, whereas additive blending below needs just the word in
    // it, so a clipped material is additive too.
    const bool clipped = material && material->shader == "Custom/MaskAdditive";
    glUniform1i(clip_, clipped);
    if (clipped)
        glUniform4f(clipRect_, material->GetFloat("_MinX"), material->GetFloat("_MinY"), material->GetFloat("_MaxX"),
                    material->GetFloat("_MaxY"));
    const Texture2D* texture = material && material->mainTexture() ? material->mainTexture() : fallback;
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));

    const bool additive = material && material->shader.find("Additive") != std::string::npos;
    glEnable(GL_BLEND);
    // Adds colour weighted by source alpha and keeps the target's alpha unchanged.
    if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    EnsureIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_CULL_FACE);
    // Returns to ordinary alpha blending, which the non-additive path takes as already set.
    if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return static_cast<long long>(quads) * 2;
}

} // namespace engine::gl
