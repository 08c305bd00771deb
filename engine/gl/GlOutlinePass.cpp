#include "engine/gl/GlOutlinePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/MeshRenderer.h"

namespace engine::gl {

GlOutlinePass::GlOutlinePass(GlMeshCache& meshes)
    : meshes_(meshes), program_(GlShaders::kOutlineVertex, GlShaders::kOutlineFragment),
      model_(program_.Location("uModel")), viewProjection_(program_.Location("uViewProjection")),
      outline_(program_.Location("uOutline")), color_(program_.Location("uColor")) {}

long long GlOutlinePass::Draw(const Camera& camera, const Rect& viewport, const Material& outline) {
    const auto x = static_cast<GLint>(viewport.x), y = static_cast<GLint>(viewport.y);
    const auto width = static_cast<GLsizei>(viewport.width), height = static_cast<GLsizei>(viewport.height);
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);

    program_.Use();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(outline_, outline.GetFloat("_Outline"));
    glUniform4f(color_, outline.color.r, outline.color.g, outline.color.b, outline.color.a);
    long long triangles = 0;
    for (Renderer* renderer : Renderer::allRenderers()) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        const Mesh* mesh = meshRenderer ? meshRenderer->mesh() : nullptr;
        if (!mesh || mesh->vertexCount() == 0) continue;
        const GlMesh& buffers = meshes_.Get(*mesh);
        if (buffers.subMeshes.empty() || buffers.subMeshes.front().count == 0) continue;
        const GlMesh::Range& range = buffers.subMeshes.front();
        const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
        glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
        glBindVertexArray(buffers.vertexArray);
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(range.offset));
        triangles += range.count / 3;
    }
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return triangles;
}

} // namespace engine::gl
