#pragma once

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace engine::gl {

// Replaces what a camera drew with outlines: its viewport is cleared to transparent black and
// every enabled mesh renderer of the scene is drawn as a hull (its back faces, pushed out along
// the normals by the material's "_Outline") in the material's colour. Also draws gizmo wire frames.
class GlOutlinePass {
public:
    explicit GlOutlinePass(GlMeshCache& meshes);

    // Draws into the bound framebuffer; returns the triangles drawn.
    long long Draw(const Camera& camera, const Rect& viewport, const Material& outline);
    // Draws the queued gizmo wire frames over what the camera drew; returns the triangles drawn.
    long long DrawWires(const Camera& camera, const Rect& viewport);

private:
    void Begin(const Camera& camera, const Rect& viewport, float outline, const Color& color);
    // Draws sub-mesh 0 of the mesh at the matrix; returns its triangles.
    long long DrawMesh(const Mesh& mesh, const Matrix4x4& model);

    GlMeshCache& meshes_;
    GlProgram program_;
    GLint model_, viewProjection_, outline_, color_;
};

} // namespace engine::gl
