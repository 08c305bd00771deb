#pragma once

#include <vector>

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
class SpriteRenderer;
}

namespace engine::gl {

// Draws what one camera sees into the bound framebuffer: clears its viewport as its
// clear flags say, then opaque items with depth writes and transparent items blended
// over them, lit by the scene's lights unless their shader is unlit.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures);

    // `overlay`: drawn on top of its stack's base camera (clears depth only).
    // Returns the triangles drawn.
    long long Draw(const Camera& camera, const Rect& viewport, bool overlay);

private:
    void Clear(const Camera& camera, bool overlay) const;
    void SetCameraUniforms(const Camera& camera);
    long long DrawItem(const engine::DrawItem& item);
    long long DrawSprite(const SpriteRenderer& sprite, const Material* material);
    void SetMaterial(const Material* material, const Color& tint, const Texture2D* texture);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlProgram program_;
    Mesh spriteQuad_;
    Material spriteMaterial_{"Sprites/Unlit/Transparent"};
    bool blending_ = false;
};

} // namespace engine::gl
