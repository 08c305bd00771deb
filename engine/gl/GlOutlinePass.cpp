/*
 * Redraws meshes with one shader program and one colour at a time, for three uses: hulls that
 * replace a camera's picture, gizmo wires, and rings around highlighted objects. Each public draw
 * goes through Begin, which sets viewport, scissor, depth test and uniforms, and then DrawMesh,
 * which relies on that state. Rings also pass through DrawRing, which works in two stages over the
 * stencil buffer. The public draws end with back-face culling on, the scissor test off and no
 * vertex array bound, unless they return early with nothing to draw.
 */
#include "engine/gl/GlOutlinePass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/Gizmos.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"

namespace engine::gl {

GlOutlinePass::GlOutlinePass(GlMeshCache& meshes)
    : meshes_(meshes), program_(GlShaders::kOutlineVertex, GlShaders::kOutlineFragment),
      model_(program_.Location("uModel")), viewProjection_(program_.Location("uViewProjection")),
      outline_(program_.Location("uOutline")), color_(program_.Location("uColor")),
      screenOffset_(program_.Location("uScreenOffset")) {}

// Has to run before DrawMesh, and again for a new colour or outline width, since both are uniforms
// of the program.
void GlOutlinePass::Begin(const Camera& camera, const Rect& viewport, float outline, const Color& color) {
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    // glClear ignores the viewport but obeys the scissor, so without it the clears in Draw and
    // DrawRing would wipe the whole framebuffer.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
              static_cast<GLsizei>(viewport.height));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    program_.Use();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(outline_, outline);
    glUniform4f(color_, color.r, color.g, color.b, color.a);
    glUniform2f(screenOffset_, 0.0f, 0.0f);
}

// An empty mesh returns 0 before the cache is asked. Without `everySubMesh` the count is min(1,
// sub-meshes): a mesh with three draws the first, one with none draws nothing. The vertex array
// stays bound for the caller to unbind.
long long GlOutlinePass::DrawMesh(const Mesh& mesh, const Matrix4x4& model, bool everySubMesh) {
    if (mesh.vertexCount() == 0) return 0;
    const GlMesh& buffers = meshes_.Get(mesh);
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    glBindVertexArray(buffers.vertexArray);
    long long triangles = 0;
    const std::size_t count =
        everySubMesh ? buffers.subMeshes.size() : std::min<std::size_t>(1, buffers.subMeshes.size());
    for (std::size_t i = 0; i < count; ++i) {
        const GlMesh::Range& range = buffers.subMeshes[i];
        if (range.count == 0) continue;
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.offset));
        triangles += range.count / 3;
    }
    return triangles;
}

long long GlOutlinePass::Draw(const Camera& camera, const Rect& viewport, const Material& outline) {
    Begin(camera, viewport, outline.GetFloat("_Outline"), outline.color);
    glClearColor(0, 0, 0, 0);
    // glClear obeys the depth mask; with writes off the old depths would survive and hide the
    // hulls.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    // Begin makes clockwise triangles the front faces, so this drops those and keeps the far side
    // of each hull.
    glCullFace(GL_FRONT);
    long long triangles = 0;
    for (Renderer* renderer : Renderer::allRenderers()) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (const Mesh* mesh = meshRenderer ? meshRenderer->mesh() : nullptr)
            triangles += DrawMesh(*mesh, renderer->transform()->localToWorldMatrix());
    }
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return triangles;
}

long long GlOutlinePass::DrawWires(const Camera& camera, const Rect& viewport) {
    long long triangles = 0;
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    for (const Gizmos::WireMesh& wire : Gizmos::wireMeshes()) {
        if (!wire.mesh) continue;
        // Runs for each wire because each brings its own colour.
        Begin(camera, viewport, 0.0f, wire.color);
        triangles += DrawMesh(*wire.mesh, wire.matrix);
    }
    // The polygon mode is context-wide, so leaving it on lines would turn later meshes into wires.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return triangles;
}

namespace {

// The meshes an effect rings: its object's renderer, or with outlineChildren every one below it too.
std::vector<const MeshRenderer*> RingedRenderers(const HighlightEffect& effect) {
    std::vector<const MeshRenderer*> renderers;
    if (effect.outlineChildren) {
        for (const MeshRenderer* renderer : effect.gameObject()->GetComponentsInChildren<MeshRenderer>())
            renderers.push_back(renderer);
    } else if (const auto* renderer = effect.gameObject()->GetComponent<MeshRenderer>()) {
        renderers.push_back(renderer);
    }
    // Applies to both branches, so the list may end up empty, but it holds no null mesh, which
    // DrawRing depends on when it dereferences them.
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->enabled() || !renderer->mesh(); });
    return renderers;
}

} // namespace

long long GlOutlinePass::DrawHighlights(const Camera& camera, const Rect& viewport) {
    const std::vector<HighlightEffect*> effects = HighlightEffect::allHighlighted();
    if (effects.empty()) return 0;
    long long triangles = 0;
    for (const HighlightEffect* effect : effects) {
        if (!camera.Sees(effect->gameObject()->layer)) continue;
        std::vector<Placed> meshes;
        for (const MeshRenderer* renderer : RingedRenderers(*effect))
            meshes.push_back({renderer->mesh(), renderer->transform()->localToWorldMatrix()});
        if (meshes.empty()) continue;
        Begin(camera, viewport, 0.0f, effect->outlineColor);
        // A width not in pixels is a percentage of the viewport height: 0.5 at a height of 720
        // gives 3.6 pixels.
        const float pixels =
            effect->widthInPixels ? effect->outlineWidth : effect->outlineWidth * viewport.height / 100.0f;
        triangles += DrawRing(meshes, viewport, pixels, effect->alwaysOnTop);
    }
    // DrawRing leaves the stencil test on and depth writes and culling off; this undoes it once,
    // after the last effect.
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return triangles;
}

// Marks the meshes' pixels with 1 in the stencil without writing colour, then draws eight shifted
// copies where the mark is missing, so just the rim shows. The stencil is cleared on each call, so
// one effect's ring may cross another's silhouette. Needs Begin first, for the colour, the scissor
// and a zero offset.
long long GlOutlinePass::DrawRing(const std::vector<Placed>& meshes, const Rect& viewport, float pixels, bool onTop) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // With the depth test off, parts hidden behind the scene are marked too, so no ring colour
    // appears inside the silhouette there.
    glDisable(GL_DEPTH_TEST);
    long long triangles = 0;
    for (const Placed& placed : meshes) triangles += DrawMesh(*placed.mesh, placed.model, true);
    if (!onTop) glEnable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // The thickness turned into clip-space offsets along eight directions.
    const float across = std::max(1.0f, pixels);
    // Clip space is 2 wide across the viewport, so 4 pixels at a width of 800 give dx = 2 * 4 /
    // 800 = 0.01. The ring is at least 1 pixel thick, and the lower bound on the size prevents a
    // division by zero.
    const float dx = 2.0f * across / std::max(1.0f, viewport.width),
                dy = 2.0f * across / std::max(1.0f, viewport.height);
    for (int step = 0; step < 8; ++step) {
        // A quarter of pi per step, so eight steps close the circle; step 2 shifts straight up by
        // dy.
        const float angle = static_cast<float>(step) * 0.785398163f;
        glUniform2f(screenOffset_, dx * std::cos(angle), dy * std::sin(angle));
        for (const Placed& placed : meshes) triangles += DrawMesh(*placed.mesh, placed.model, true);
    }
    glUniform2f(screenOffset_, 0.0f, 0.0f);
    return triangles;
}

} // namespace engine::gl
