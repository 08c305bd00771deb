#include "engine/gl/GlOutlinePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"

namespace engine::gl {

GlOutlinePass::GlOutlinePass(GlMeshCache& meshes)
    : meshes_(meshes), program_(GlShaders::kOutlineVertex, GlShaders::kOutlineFragment),
      model_(program_.Location("uModel")), viewProjection_(program_.Location("uViewProjection")),
      outline_(program_.Location("uOutline")), color_(program_.Location("uColor")) {}

void GlOutlinePass::Begin(const Camera& camera, const Rect& viewport, float outline, const Color& color) {
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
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
}

long long GlOutlinePass::DrawMesh(const Mesh& mesh, const Matrix4x4& model) {
    if (mesh.vertexCount() == 0) return 0;
    const GlMesh& buffers = meshes_.Get(mesh);
    if (buffers.subMeshes.empty() || buffers.subMeshes.front().count == 0) return 0;
    const GlMesh::Range& range = buffers.subMeshes.front();
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    glBindVertexArray(buffers.vertexArray);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.offset));
    return range.count / 3;
}

long long GlOutlinePass::Draw(const Camera& camera, const Rect& viewport, const Material& outline) {
    Begin(camera, viewport, outline.GetFloat("_Outline"), outline.color);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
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
        Begin(camera, viewport, 0.0f, wire.color);
        triangles += DrawMesh(*wire.mesh, wire.matrix);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return triangles;
}

} // namespace engine::gl
