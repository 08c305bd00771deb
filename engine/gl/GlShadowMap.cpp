/*
 * Renders the depth of a light's shadow casters into a square texture that the mesh fragment
 * shader compares against. Render sorts the casters so that equal mesh and sub-mesh pairs are
 * adjacent, and DrawGroup turns each run into one instanced draw. The texture and its framebuffer
 * are created by the first Bind. worldToMap and texelSize describe the latest Render; before it
 * they are identity and 0.
 */
#include "engine/gl/GlShadowMap.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/MeshRenderer.h"

namespace engine::gl {

namespace {

// The cast is unchecked: a caster's renderer must be a MeshRenderer, and it must have a mesh,
// since the callers dereference the result.
const Mesh* MeshOf(const DrawItem& item) { return static_cast<const MeshRenderer*>(item.renderer)->mesh(); }

// Clip space (-1..1) to texture space (0..1) on every axis.
const Matrix4x4 kClipToTexture(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f,
                               1.0f);

} // namespace

GlShadowMap::GlShadowMap(GlMeshCache& meshes)
    : meshes_(meshes), program_(GlShaders::kShadowVertex, GlShaders::kShadowFragment),
      viewProjection_(program_.Location("uViewProjection")) {}

GlShadowMap::~GlShadowMap() {
    // Both names are still 0 if Bind never ran, and GL ignores a delete of 0.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

// Outside the map the stored depth is the farthest: nothing there is in shadow.
void GlShadowMap::Make() {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float farthest[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
    // A lookup returns the comparison's outcome instead of the depth: 1 where the fragment is no
    // farther than the stored depth (lit), 0 where a caster is nearer. The shader's
    // sampler2DShadow needs this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // Without a colour attachment the framebuffer is complete only if it neither draws to nor
    // reads from one.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void GlShadowMap::Bind() {
    if (!depth_) {
        // Make binds GL_FRAMEBUFFER, which replaces the draw and the read binding; the two can
        // differ, so each is saved.
        GLint drawing = 0, reading = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        Make();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glActiveTexture(GL_TEXTURE0);
}

long long GlShadowMap::Render(const ShadowView& view) {
    Bind();
    GLint drawing = 0, reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys the scissor box and the depth mask, so one goes off and the other on before
    // it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // open meshes cast from either side
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled so that the filter's taps around a lit texel do not fall behind its own surface.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(3.0f, 4.0f);
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));

    std::vector<DrawItem> items = view.casters;
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::pair(MeshOf(a)->GetInstanceID(), a.subMesh) < std::pair(MeshOf(b)->GetInstanceID(), b.subMesh);
    });
    long long triangles = 0;
    for (std::size_t i = 0; i < items.size();) i = DrawGroup(items, i, triangles);

    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    worldToMap_ = kClipToTexture * view.viewProjection;
    const Matrix4x4& m = view.viewProjection;
    // For an orthographic view these row lengths are clip units per world unit, and the map spans
    // 2 clip units. A view 20 units wide gives 0.1, so a texel is 2 / (0.1 * 1024), about 0.02
    // units. The smaller length yields the larger texel.
    const float across =
        std::min(glm::length(Vector3(m[0][0], m[1][0], m[2][0])), glm::length(Vector3(m[0][1], m[1][1], m[2][1])));
    texelSize_ = 2.0f / (across * static_cast<float>(kSize));
    return triangles;
}

std::size_t GlShadowMap::DrawGroup(const std::vector<DrawItem>& items, std::size_t first, long long& triangles) {
    const Mesh& mesh = *MeshOf(items[first]);
    const int subMesh = items[first].subMesh;
    std::size_t end = first;
    instances_.clear();
    // The first item matches itself, so end advances by at least one and Render's loop terminates.
    // The shadow shader reads only the model matrix; the identity and the white tint just fill out
    // GlInstance.
    for (; end < items.size() && MeshOf(items[end]) == &mesh && items[end].subMesh == subMesh; ++end)
        instances_.push_back({items[end].renderer->transform()->localToWorldMatrix(), glm::mat3(1.0f), Vector4(1.0f)});
    const GlMesh& buffers = meshes_.Get(mesh);
    // A skipped group still returns end, so its items are passed over and add no triangles.
    if (subMesh >= static_cast<int>(buffers.subMeshes.size())) return end;
    const GlMesh::Range& range = buffers.subMeshes[static_cast<size_t>(subMesh)];
    if (range.count == 0) return end;
    glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(GlInstance)), instances_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(buffers.instancedVertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.offset),
                            static_cast<GLsizei>(instances_.size()));
    triangles += static_cast<long long>(range.count / 3) * static_cast<long long>(instances_.size());
    return end;
}

} // namespace engine::gl
