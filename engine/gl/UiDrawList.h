#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gl/UiClip.h"
#include "engine/gl/UiMeshCache.h"
#include "engine/math/Vector.h"

namespace engine {
class Texture2D;
class Transform;
} // namespace engine

namespace engine::ui {
class Canvas;
}

namespace engine::gl {

class GlyphAtlas;

// The UI of one drawing pass as batches over one vertex array, built without GL: graphics in
// the UI's drawing order, meshed (meshes kept while their graphics do not change), consecutive ones of one canvas with
// the same texture and clip, material and channels joined. Plain-colour graphics sample the glyph atlas's white texels,
// so panels and text share batches. A batch whose stencil masks differ from those before it carries the masks' quads
// (six vertices each, outermost first) ahead of its own vertices. Graphics of canvases with extra shader channels bring
// their extra channels, kept in a second array. When a build meets the same meshes, canvases, matrices and clips in the
// same order as the one before, the batches and arrays are kept as they are.
class UiDrawList {
public:
    // The matrix from a root canvas's world space to clip space; none: not in this pass.
    using CanvasMatrix = std::function<std::optional<Matrix4x4>(const ui::Canvas& root)>;
    struct Batch {
        const ui::Canvas* root = nullptr;
        Matrix4x4 matrix{1.0f};
        const Texture2D* texture = nullptr;
        const Material* material = nullptr; // none: the default UI material
        UiClip clip;
        bool rebuildsStencil = false;
        std::size_t stencilFirst = 0; // the mask quads, when rebuildsStencil
        std::size_t first = 0;
        std::size_t count = 0;
        bool hasExtras = false;
        std::size_t extrasFirst = 0; // the batch's first entry of extras(), when hasExtras
    };

    explicit UiDrawList(GlyphAtlas& atlas);

    // Replaces the batches with those of the canvases `matrixOf` places in this pass; keeps them
    // (and `version()`) when nothing drawn changed since the last build.
    void Build(const CanvasMatrix& matrixOf, bool scissorAllowed);
    // Grows whenever a build changes the batches or arrays.
    std::uint64_t version() const { return version_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiVertexExtra>& extras() const { return extras_; }
    long long triangles() const { return triangles_; }
    const UiMeshCache& meshes() const { return meshes_; }

private:
    // One graphic as drawn: its mesh, its root canvas (an index into Record::roots) and its clip.
    struct Item {
        const UiMesh* mesh = nullptr;
        long long made = 0;
        std::size_t root = 0;
        const UiClip* clip = nullptr;
    };
    // What a build draws from, kept to tell whether the next one draws the same. The mask quads need
    // no record: a mask that moves or resizes moves the poses of the graphics it clips, whose meshes
    // are then made again.
    struct Record {
        std::vector<Item> items;
        std::vector<std::pair<const ui::Canvas*, Matrix4x4>> roots;
        std::unordered_map<const Transform*, UiClip> clips;
        bool scissorAllowed = false;
        bool operator==(const Record& other) const;
    };

    // Records the graphic at `slot` of the draw order.
    void Gather(ui::Graphic& graphic, std::size_t slot);
    void MakeBatches();
    void Add(const Item& item);
    bool Continues(const ui::Canvas& root, const UiMesh& mesh, const UiClip& clip) const;
    void StartBatch(const ui::Canvas& root, const Matrix4x4& matrix, const UiMesh& mesh, const UiClip& clip);
    void AddMaskQuads(const UiClip& clip);
    // The clip of the masks on `node` and above it, worked out once per build.
    const UiClip& ClipAt(const Transform* node, bool scissorAllowed);

    UiMeshCache meshes_;
    std::vector<Batch> batches_;
    std::vector<UiVertex> vertices_;
    std::vector<UiVertexExtra> extras_;
    Record drawn_;
    Record last_;
    std::uint64_t version_ = 0;
    // What the stencil holds after the batches so far: these masks of this canvas.
    const ui::Canvas* stencilRoot_ = nullptr;
    std::vector<const ui::Mask*> stencilMasks_;
    long long triangles_ = 0;
};

} // namespace engine::gl
