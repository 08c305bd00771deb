#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Canvas;
class VertexHelper;

// Something drawn on a canvas. A raycast target is hit where the point lies in its
// rect, inside every enabled Mask above it, and no canvas group above it stops rays.
class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    Color color = Color::white();
    bool raycastTarget = true;
    Ref<Material> material; // none: the default UI material

    void SetMaterialDirty() { ++materialVersion_; }
    int materialVersion() const { return materialVersion_; }
    // Asks for the mesh to be built again (mesh effects changed).
    virtual void SetVerticesDirty() { ++verticesVersion_; }
    int verticesVersion() const { return verticesVersion_; }
    // Pixel size of the texture the mesh samples ((1, 1) for none).
    virtual Vector2 mainTextureSize() const { return {1.0f, 1.0f}; }
    // The graphic's own last step of its mesh, before the mesh effects of its object.
    virtual void AfterPopulateMesh(VertexHelper& mesh) {}
    // The nearest canvas at or above this object, found again only when the hierarchy changed.
    Canvas* canvas() const;
    // Colour with the alpha of the canvas groups above.
    Color drawColor() const;
    // Screen point in pixels (lower-left origin).
    virtual bool Raycast(const Vector2& screenPoint) const;
    // The point in this object's rect, ignoring masks and groups.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

private:
    // Not copied: a copy finds its own canvas.
    struct CachedCanvas {
        Canvas* canvas = nullptr;
        std::uint64_t version = 0;
        bool found = false;
        CachedCanvas() = default;
        CachedCanvas(const CachedCanvas&) {}
        CachedCanvas& operator=(const CachedCanvas&) { return *this; }
    };

    int materialVersion_ = 0;
    int verticesVersion_ = 0;
    mutable CachedCanvas canvas_;
};

} // namespace engine::ui
