#pragma once

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

#include <vector>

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
    // Rings the silhouettes of the highlighted renderers the camera sees, depth-tested against what
    // it drew (the stencil buffer is cleared and used); returns the triangles drawn.
    long long DrawHighlights(const Camera& camera, const Rect& viewport);

private:
    void Begin(const Camera& camera, const Rect& viewport, float outline, const Color& color);
    // Draws sub-mesh 0 (or every sub-mesh) of the mesh at the matrix; returns its triangles.
    long long DrawMesh(const Mesh& mesh, const Matrix4x4& model, bool everySubMesh = false);

    GlMeshCache& meshes_;
    GlProgram program_;
    struct Placed {
        const Mesh* mesh;
        Matrix4x4 model;
    };
    // The meshes' silhouette into the stencil, then copies shifted around it where the stencil is clear
    // (depth-tested unless `onTop`), `pixels` wide.
    long long DrawRing(const std::vector<Placed>& meshes, const Rect& viewport, float pixels, bool onTop);

    GLint model_, viewProjection_, outline_, color_, screenOffset_;
};

} // namespace engine::gl
