/*
 * Runs one block of the mini-build from see-through outline to filled. Init takes the collider and
 * shows the block, and Start fits the collider to the child meshes, gathers the mesh filters and
 * makes them transparent. CheckCanFill is the test to pass before Filled, which does not repeat
 * it. Filled hides the meshes that Start gathered, so Start has to run first.
 */
#include "game/build/BuildBlock.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Renderer.h"
#include "game/build/CreateAndDragObject.h"

#include <algorithm>

namespace Game {

void BuildBlock::Init() {
    box = GetComponent<engine::BoxCollider>();
    gameObject()->SetActive(true);
    if (icon) icon->gameObject()->SetActive(true);
}

bool BuildBlock::CheckCanFill(int id) const {
    if (isFilled || id != blockID) return false;
    // With no prerequisites this is true, so such a block can be filled at once. An empty
    // reference in the list counts as not filled and keeps the block closed.
    return std::all_of(blocks.begin(), blocks.end(),
                       [](const engine::Ref<BuildBlock>& block) { return block && block->isFilled; });
}

void BuildBlock::FitBoxToRenderers() {
    std::vector<engine::Renderer*> renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    // The block's own renderer is left out, so the box is fitted to its children alone.
    std::erase_if(renderers, [this](const engine::Renderer* r) { return r->gameObject() == gameObject(); });
    if (renderers.empty() || !box) return;
    engine::Bounds bounds = renderers.front()->bounds();
    for (const engine::Renderer* renderer : renderers) {
        bounds.Encapsulate(renderer->bounds().min());
        bounds.Encapsulate(renderer->bounds().max());
    }
    const float scale = transform()->lossyScale().x;
    // Renderer bounds are in world units and the collider's size is local, hence the division:
    // bounds 4 wide under a scale of 2 give a size of 2. The x scale serves all axes, which
    // presumes a uniform scale; a zero scale leaves the size alone.
    if (scale != 0.0f) box->size = bounds.size() / scale;
}

void BuildBlock::Start() {
    if (!box) box = GetComponent<engine::BoxCollider>();
    FitBoxToRenderers();
    for (engine::MeshFilter* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>(true))
        meshFilters_.emplace_back(filter);
    if (meshFilters_.empty()) {
        engine::Debug::LogError("No MeshFilter found in the source object.");
        return;
    }
    for (const auto& filter : meshFilters_) {
        auto* renderer = filter->GetComponent<engine::Renderer>();
        if (!renderer) continue;
        // Every material slot is replaced, so a mesh with several submeshes turns transparent as a
        // whole.
        for (auto& material : renderer->sharedMaterials) material = transparentMat;
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
    }
    if (outline) outline->SetEnabled(true);
}

void BuildBlock::Filled() {
    isFilled = true;
    isCanFilled = false;
    gameObject()->layer = 0;
    if (outline) outline->SetEnabled(false);
    for (const auto& filter : meshFilters_) {
        // A filter destroyed since Start is passed over.
        if (!filter) continue;
        filter->gameObject()->SetActive(false);
        if (finishEff) {
            engine::GameObject* effect = engine::Instantiate(finishEff.get());
            effect->transform()->SetPositionAndRotation(filter->transform()->position(),
                                                        filter->transform()->rotation());
        }
    }
    if (icon) icon->gameObject()->SetActive(false);
    if (audioSource) audioSource->Play();
    if (finishEff) finishEff->SetActive(true);
}

} // namespace Game
