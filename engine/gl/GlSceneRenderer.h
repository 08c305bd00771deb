#pragma once

#include <optional>
#include <vector>

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlParticleRenderer.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlShaders.h"
#include "engine/gl/GlShadowMap.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
} // namespace engine

namespace engine::gl {

// Draws what one camera sees into the bound framebuffer: clears its viewport as its
// clear flags say, then opaque items with depth writes and transparent items blended
// over them, lit by the scene's lights unless their shader is unlit. Sprites and text
// meshes blend, ignore lights and show both faces. With instancing on, opaque mesh items that
// share a mesh, texture and lighting are drawn together in one instanced call each (their
// order among themselves changes; depth testing keeps the picture). Particle systems and
// trails are drawn by GlParticleRenderer in their place among the transparent items. A camera
// with a replacement shader draws its items with that shader instead of their own. When a light
// throws shadows and the camera shows a lit mesh that receives them, the casters on the camera's
// layers are first drawn into the shadow map, which dims that light on receiving meshes.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlyphAtlas& atlas);

    // `overlay`: drawn on top of its stack's base camera (clears depth only).
    // Returns the triangles drawn.
    long long Draw(const Camera& camera, const Rect& viewport, bool overlay);
    // Particle systems and trails under a canvas, left out of Draw: drawn after the camera's
    // canvases, over them. Returns the triangles drawn.
    long long DrawCanvasEffects(const Camera& camera, const Rect& viewport);
    // Switches instanced drawing (on by default); off, every item is its own draw.
    void SetInstancing(bool on) { instancing_ = on; }

private:
    // Uniform locations of a mesh program, looked up once.
    struct Uniforms {
        explicit Uniforms(GlProgram& program);
        GLint model, viewProjection, normalMatrix, color, texture, lit, ambient, lightCount, lightVector, lightColor,
            lightRange, shadowLight, receive, shadowMap, shadowMatrix, shadowSoft, shadowStrength, shadowTexel,
            shadowOffset;
    };
    // A linked mesh program and its uniforms.
    struct MeshProgram {
        MeshProgram(const char* vertex, const char* fragment) : program(vertex, fragment), uniforms(program) {}
        GlProgram program;
        Uniforms uniforms;
    };
    // What opaque items must share to be drawn in one instanced call.
    struct InstanceKey {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        const Texture2D* texture = nullptr;
        bool lit = false;
        bool receive = false;
        bool mirrored = false; // the model matrix turns the faces inside out
        bool operator==(const InstanceKey&) const = default;
    };

    void Clear(const Camera& camera, bool overlay) const;
    // Viewport, scissor, depth, culling and blending as items expect them; the camera's uniforms.
    void Begin(const Camera& camera, const Rect& viewport, bool clear, bool overlay);
    void End();
    static bool IsEffect(const Renderer& renderer);
    static bool IsCanvasEffect(const engine::DrawItem& item);
    // Points the items at materials of the camera's replacement shader.
    void Replace(const Camera& camera, std::vector<engine::DrawItem>& items);
    void SetCameraUniforms(MeshProgram& program, const Camera& camera);
    // The index the shadow-casting light has among the lights the shader gets (-1: none).
    void SetShadowUniforms(const Uniforms& uniforms, int shadowLight);
    // Draws the shadow map for the items when one of them receives shadows; returns the triangles drawn.
    long long RenderShadows(const Camera& camera, const std::vector<engine::DrawItem>& items);
    static bool ReceivesShadows(const engine::DrawItem& item);
    // Orders opaque items of one queue and sorting order so that items sharing a key are adjacent.
    static void GroupInstanceable(std::vector<engine::DrawItem>& items);
    static std::optional<InstanceKey> InstanceKeyOf(const engine::DrawItem& item);
    // Draws items[first, end) sharing `key` in one call; returns the triangles drawn.
    long long DrawInstanced(const std::vector<engine::DrawItem>& items, std::size_t first, std::size_t end,
                            const InstanceKey& key);
    long long DrawItem(const engine::DrawItem& item);
    long long DrawSprite(const SpriteRenderer& sprite, const Material* material);
    long long DrawText(const TextMesh& text, const Material* material);
    // Particles and trails, then the state the other items expect back.
    long long DrawEffect(const engine::DrawItem& item);
    // Draws a quad mesh unlit and blended, from both sides, with the renderer's model matrix.
    long long DrawBlended(const Renderer& renderer, const Mesh& mesh, const Material* material, const Color& tint,
                          const Texture2D* texture);
    void SetMaterial(const Material* material, const Color& tint, const Texture2D* texture);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlyphAtlas& atlas_;
    GlParticleRenderer effects_{textures_};
    GlShadowMap shadows_{meshes_};
    const Light* shadowLight_ = nullptr; // throws the shadows of the camera being drawn
    bool shadowSoft_ = false;
    const Camera* camera_ = nullptr;
    // Without the shadow lookup [0] and with it [1]: only a camera with a shadow-casting light pays for it.
    MeshProgram singlePrograms_[2]{{GlShaders::kMeshVertex, GlShaders::kMeshUnshadowedFragment},
                                   {GlShaders::kMeshVertex, GlShaders::kMeshFragment}};
    MeshProgram instancedPrograms_[2]{{GlShaders::kMeshInstancedVertex, GlShaders::kMeshUnshadowedFragment},
                                      {GlShaders::kMeshInstancedVertex, GlShaders::kMeshFragment}};
    MeshProgram* single_ = &singlePrograms_[0]; // the camera's, chosen by Begin
    MeshProgram* instanced_ = &instancedPrograms_[0];
    std::vector<GlInstance> instances_;
    bool instancing_ = true;
    Mesh spriteQuad_;
    Mesh textQuads_;
    Material spriteMaterial_{"Sprites/Unlit/Transparent"};
    std::vector<Material> replacements_;
    bool blending_ = false;
};

} // namespace engine::gl
