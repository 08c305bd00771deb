#pragma once

#include <vector>

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/TextQuads.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}

namespace engine::gl {

// Draws what one camera sees into the bound framebuffer: clears its viewport as its
// clear flags say, then opaque items with depth writes and transparent items blended
// over them, lit by the scene's lights unless their shader is unlit. Sprites and text
// meshes blend, ignore lights and show both faces.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlyphAtlas& atlas);

    // `overlay`: drawn on top of its stack's base camera (clears depth only).
    // Returns the triangles drawn.
    long long Draw(const Camera& camera, const Rect& viewport, bool overlay);

private:
    void Clear(const Camera& camera, bool overlay) const;
    void SetCameraUniforms(const Camera& camera);
    long long DrawItem(const engine::DrawItem& item);
    long long DrawSprite(const SpriteRenderer& sprite, const Material* material);
    long long DrawText(const TextMesh& text, const Material* material);
    // Draws a quad mesh unlit and blended, from both sides, with the renderer's model matrix.
    long long DrawBlended(const Renderer& renderer, const Mesh& mesh, const Material* material, const Color& tint,
                          const Texture2D* texture);
    void SetMaterial(const Material* material, const Color& tint, const Texture2D* texture);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlyphAtlas& atlas_;
    GlProgram program_;
    Mesh spriteQuad_;
    Mesh textQuads_;
    std::vector<GlyphQuad> glyphs_;
    Material spriteMaterial_{"Sprites/Unlit/Transparent"};
    bool blending_ = false;
};

} // namespace engine::gl
