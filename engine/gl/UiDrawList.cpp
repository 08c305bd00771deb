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

bool HiddenMaskGraphic(const ui::Graphic& graphic) {
    const auto* mask = graphic.gameObject()->GetComponent<ui::Mask>();
    return mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic;
}

} // namespace

UiDrawList::UiDrawList(GlyphAtlas& atlas) : atlas_(atlas), mesher_(atlas) {}

void UiDrawList::Build(const CanvasMatrix& matrixOf, bool scissorAllowed) {
    batches_.clear();
    vertices_.clear();
    extras_.clear();
    clips_.clear();
    stencilRoot_ = nullptr;
    stencilMasks_.clear();
    triangles_ = 0;
    const ui::Canvas* lastRoot = nullptr;
    std::optional<Matrix4x4> matrix;
    for (ui::Graphic* graphic : ui::UISystem::DrawOrder()) {
        const ui::Canvas* canvas = graphic->canvas();
        if (!canvas) continue;
        const ui::Canvas* root = canvas->rootCanvas();
        if (root != lastRoot) {
            lastRoot = root;
            matrix = matrixOf(*root);
        }
        if (matrix) Add(*graphic, *root, *matrix, scissorAllowed);
    }
}

void UiDrawList::Add(ui::Graphic& graphic, const ui::Canvas& root, const Matrix4x4& matrix, bool scissorAllowed) {
    if (HiddenMaskGraphic(graphic) || !mesher_.Build(graphic, mesh_)) return;
    if (!mesh_.texture) {
        for (UiVertex& vertex : mesh_.vertices) vertex.uv = atlas_.whiteUv();
        mesh_.texture = &atlas_.texture();
    }
    const UiClip& clip = ClipAt(graphic.transform()->parent(), scissorAllowed);
    if (!Continues(root, clip)) StartBatch(root, matrix, clip);
    vertices_.insert(vertices_.end(), mesh_.vertices.begin(), mesh_.vertices.end());
    extras_.insert(extras_.end(), mesh_.extras.begin(), mesh_.extras.end());
    batches_.back().count += mesh_.vertices.size();
    triangles_ += static_cast<long long>(mesh_.vertices.size() / 3);
}

bool UiDrawList::Continues(const ui::Canvas& root, const UiClip& clip) const {
    if (batches_.empty()) return false;
    const Batch& last = batches_.back();
    return last.root == &root && last.texture == mesh_.texture && last.material == mesh_.material &&
           last.hasExtras == !mesh_.extras.empty() && last.clip == clip;
}

void UiDrawList::StartBatch(const ui::Canvas& root, const Matrix4x4& matrix, const UiClip& clip) {
    Batch batch{&root, matrix, mesh_.texture, mesh_.material, clip};
    batch.hasExtras = !mesh_.extras.empty();
    batch.extrasFirst = extras_.size();
    if (!clip.stencilMasks.empty() && (&root != stencilRoot_ || clip.stencilMasks != stencilMasks_)) {
        batch.rebuildsStencil = true;
        batch.stencilFirst = vertices_.size();
        AddMaskQuads(clip);
        stencilRoot_ = &root;
        stencilMasks_ = clip.stencilMasks;
    }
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
    static const UiClip kNone;
    if (!node) return kNone;
    if (auto found = clips_.find(node); found != clips_.end()) return found->second;
    UiClip clip = ClipAt(node->parent(), scissorAllowed).Within(*node, scissorAllowed);
    return clips_.emplace(node, std::move(clip)).first->second;
}

} // namespace engine::gl
