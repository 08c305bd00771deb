#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTargetCache.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

namespace engine {
class GameObject;
}

namespace engine::gl {

// Which object's renderer was drawn last at each screen pixel: ids row by row from the
// lower left, 0 where nothing is drawn, id n naming objects[n - 1].
struct ObjectIdPicture {
    Vector2Int size{0};
    std::vector<std::uint32_t> ids;
    std::vector<Ref<GameObject>> objects;

    // The object drawn at the pixel, or none (also outside the picture or once destroyed).
    GameObject* At(const Vector2Int& pixel) const;
    std::uint32_t IdAt(const Vector2Int& pixel) const;
};

// Draws the screen as the frame does (every base camera on the screen in depth order with its
// stack, their viewports, culling masks, clears and depth test, opaque items then transparent
// ones) but each renderer in a colour naming its object, into a framebuffer of its own.
// Sprites, text meshes and textured blended items leave out their transparent pixels, and
// blended items whose colour is fully transparent leave out everything; outlines and UI are not
// drawn.
class GlObjectIdPass {
public:
    // Needs a current OpenGL 3.3 core context.
    GlObjectIdPass();
    // A pass on the shared surfaceless EGL context; none (reason in `error`) where no EGL
    // device exists.
    static std::unique_ptr<GlObjectIdPass> CreateOffscreen(std::string* error = nullptr);

    // Draws the current scene state at Screen's size and reads it back.
    ObjectIdPicture Draw();

private:
    void DrawStack(Camera& base, ObjectIdPicture& picture);
    void DrawCamera(const Camera& camera, const Rect& viewport, bool overlay, ObjectIdPicture& picture);
    void DrawIds(const DrawItem& item, std::uint32_t id);
    std::uint32_t IdOf(GameObject* object, ObjectIdPicture& picture);

    GlTargetCache targets_;
    GlMeshCache meshes_;
    GlTextureCache textures_{targets_};
    GlProgram program_;
    GLint model_, viewProjection_, id_, texture_, alpha_, cutoff_;
    GlyphAtlas atlas_;
    Mesh spriteQuad_;
    Mesh textQuads_;
    std::unordered_map<const GameObject*, std::uint32_t> ids_; // of the picture being drawn
};

} // namespace engine::gl
