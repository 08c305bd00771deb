/*
 * Collects the graphics' meshes in drawing order and joins them into batches over shared vertex
 * and extras arrays. Build first records what would be drawn; if the record equals the previous
 * one, the arrays, batches and version stay as they were. Otherwise the version rises and
 * MakeBatches fills them again, placing mask quads ahead of the graphics that need a new stencil.
 */
#include "engine/gl/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/UISystem.h"

namespace engine::gl {

namespace {

// Items keep a pointer to their clip, so the unclipped case needs an object that outlives a Build.
const UiClip kNone;

} // namespace

UiDrawList::UiDrawList(GlyphAtlas& atlas) : meshes_(atlas) {}

bool UiDrawList::Record::operator==(const Record& other) const {
    if (scissorAllowed != other.scissorAllowed || roots != other.roots || items.size() != other.items.size())
        return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &a = items[i], &b = other.items[i];
        // Clips are compared by value because a Build makes them anew, at other addresses; the
        // same mesh pointer with another made counts as a change.
        if (a.mesh != b.mesh || a.made != b.made || a.root != b.root || !(*a.clip == *b.clip)) return false;
    }
    return true;
}

void UiDrawList::Build(const CanvasMatrix& matrixOf, bool scissorAllowed) {
    // The previous record must survive for the comparison below, and its items point into its own
    // clips, so the two swap whole.
    std::swap(drawn_, last_);
    drawn_.items.clear();
    drawn_.roots.clear();
    drawn_.clips.clear();
    drawn_.scissorAllowed = scissorAllowed;
    const ui::Canvas* lastRoot = nullptr;
    bool placed = false;
    const std::vector<ui::Graphic*>& order = ui::UISystem::DrawOrder();
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        ui::Graphic& graphic = *order[slot];
        const ui::Canvas* canvas = graphic.canvas();
        if (!canvas) continue;
        const ui::Canvas* root = canvas->rootCanvas();
        // Asks for a matrix once per run of graphics under one root; when there is none, that run
        // is skipped.
        if (root != lastRoot) {
            lastRoot = root;
            const std::optional<Matrix4x4> matrix = matrixOf(*root);
            placed = matrix.has_value();
            if (placed) drawn_.roots.emplace_back(root, *matrix);
        }
        if (placed) Gather(graphic, slot);
    }
    meshes_.Sweep();
    // The version test makes the first Build go through even when nothing is drawn, since two
    // empty records are equal.
    if (version_ > 0 && drawn_ == last_) return;
    ++version_;
    MakeBatches();
}

void UiDrawList::Gather(ui::Graphic& graphic, std::size_t slot) {
    const UiMeshCache::Drawn drawn = meshes_.Get(graphic, slot);
    if (!drawn.mesh) return;
    const UiClip& clip = drawn.maskAbove ? ClipAt(graphic.transform()->parent(), drawn_.scissorAllowed) : kNone;
    drawn_.items.push_back({drawn.mesh, drawn.made, drawn_.roots.size() - 1, &clip});
}

void UiDrawList::MakeBatches() {
    batches_.clear();
    vertices_.clear();
    extras_.clear();
    // The remembered masks refer to the old batches, so the first stencilled batch must write its
    // quads again.
    stencilRoot_ = nullptr;
    stencilMasks_.clear();
    triangles_ = 0;
    for (const Item& item : drawn_.items) Add(item);
}

void UiDrawList::Add(const Item& item) {
    const auto& [root, matrix] = drawn_.roots[item.root];
    const UiMesh& mesh = *item.mesh;
    if (!Continues(*root, mesh, *item.clip)) StartBatch(*root, matrix, mesh, *item.clip);
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    extras_.insert(extras_.end(), mesh.extras.begin(), mesh.extras.end());
    batches_.back().count += mesh.vertices.size();
    triangles_ += static_cast<long long>(mesh.vertices.size() / 3);
}

bool UiDrawList::Continues(const ui::Canvas& root, const UiMesh& mesh, const UiClip& clip) const {
    if (batches_.empty()) return false;
    const Batch& last = batches_.back();
    return last.root == &root && last.texture == mesh.texture && last.material == mesh.material &&
           last.hasExtras == !mesh.extras.empty() && last.clip == clip;
}

void UiDrawList::StartBatch(const ui::Canvas& root, const Matrix4x4& matrix, const UiMesh& mesh, const UiClip& clip) {
    Batch batch{&root, matrix, mesh.texture, mesh.material, clip};
    batch.hasExtras = !mesh.extras.empty();
    batch.extrasFirst = extras_.size();
    // An unstencilled batch in between doesn't reset the memory: batches with masks A, none, A
    // under one root build the stencil once.
    if (!clip.stencilMasks.empty() && (&root != stencilRoot_ || clip.stencilMasks != stencilMasks_)) {
        batch.rebuildsStencil = true;
        batch.stencilFirst = vertices_.size();
        AddMaskQuads(clip);
        stencilRoot_ = &root;
        stencilMasks_ = clip.stencilMasks;
    }
    // Taken after the mask quads: with 30 vertices before and one mask, stencilFirst is 30 and
    // first is 36.
    batch.first = vertices_.size();
    batches_.push_back(std::move(batch));
}

void UiDrawList::AddMaskQuads(const UiClip& clip) {
    const Color32 white{255, 255, 255, 255};
    for (const ui::Mask* mask : clip.stencilMasks) {
        const auto c = ui::RectGeometry::WorldCorners(*mask->rectTransform());
        vertices_.insert(vertices_.end(), {{c[0], {}, white},
                                           {c[1], {}, white},
                                           {c[2], {}, white},
                                           {c[0], {}, white},
                                           {c[2], {}, white},
                                           {c[3], {}, white}});
    }
}

const UiClip& UiDrawList::ClipAt(const Transform* node, bool scissorAllowed) {
    if (!node) return kNone;
    if (auto found = drawn_.clips.find(node); found != drawn_.clips.end()) return found->second;
    // The ancestors' clips are stored on the way, so siblings reuse their parent's and the walk up
    // stops at the first known node.
    UiClip clip = ClipAt(node->parent(), scissorAllowed).Within(*node, scissorAllowed);
    return drawn_.clips.emplace(node, std::move(clip)).first->second;
}

} // namespace engine::gl
