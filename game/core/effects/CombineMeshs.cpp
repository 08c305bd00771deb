/*
 * Merges the meshes of the objects below this one into a single mesh with one material when the
 * component starts. The children's textures are packed into one atlas, the texture coordinates are
 * moved to match, and the vertices are brought into this object's space. The component keeps the
 * resulting mesh, material and atlas in its members, while the filter, renderer and material get
 * plain pointers to them.
 */
#include "game/core/effects/CombineMeshs.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TexturePacker.h"

#include <vector>

namespace {

// A 32-bit copy of the material's main texture; plain white when it has none.
std::unique_ptr<engine::Texture2D> CopyMainTexture(const engine::Material* material) {
    const engine::Texture2D* source = material ? material->mainTexture() : nullptr;
    if (!source) {
        // One white pixel leaves the tint unchanged and still gives the renderer an entry, which
        // keeps the areas in step with the renderers.
        auto white = std::make_unique<engine::Texture2D>(1, 1);
        white->Fill(engine::Color::white());
        return white;
    }
    auto copy = std::make_unique<engine::Texture2D>(source->width(), source->height());
    for (int y = 0; y < source->height(); ++y)
        for (int x = 0; x < source->width(); ++x) copy->SetPixel(x, y, source->GetPixel(x, y));
    copy->Apply();
    return copy;
}

// A copy of the mesh whose uvs lie in `area` of the atlas.
std::unique_ptr<engine::Mesh> RemappedCopy(const engine::Mesh& mesh, const engine::Rect& area) {
    auto copy = std::make_unique<engine::Mesh>(mesh);
    std::vector<engine::Vector2> uv = mesh.uv();
    // With an area starting at x 0.5 and 0.25 wide, a u of 0.4 becomes 0.6. Coordinates outside 0
    // to 1 would land in a neighbour's area, so tiled textures do not fit this scheme.
    for (engine::Vector2& point : uv)
        point = engine::Vector2(area.x + area.width * point.x, area.y + area.height * point.y);
    copy->SetUVs(std::move(uv));
    return copy;
}

template <class T>
std::vector<T*> OnOthers(const std::vector<T*>& found, const engine::GameObject* own) {
    std::vector<T*> others;
    for (T* each : found)
        if (each->gameObject() != own) others.push_back(each);
    return others;
}

} // namespace

void CombineMeshs::Start() {
    // The i-th filter later uses the area of the i-th renderer, so the children need both
    // components, in matching order.
    const auto filters = OnOthers(GetComponentsInChildren<engine::MeshFilter>(), gameObject());
    const auto renderers = OnOthers(GetComponentsInChildren<engine::MeshRenderer>(), gameObject());
    auto* ownFilter = gameObject()->AddComponent<engine::MeshFilter>();
    auto* ownRenderer = gameObject()->AddComponent<engine::MeshRenderer>();

    std::vector<std::unique_ptr<engine::Texture2D>> copies;
    // Plain pointers for the packer; the copies above own the textures and must outlive the
    // packing.
    std::vector<const engine::Texture2D*> textures;
    for (engine::MeshRenderer* renderer : renderers) {
        copies.push_back(CopyMainTexture(renderer->sharedMaterial()));
        textures.push_back(copies.back().get());
    }
    const engine::Material* first = renderers.empty() ? nullptr : renderers.front()->sharedMaterial();
    // Copied so that setting the atlas leaves the child's own material alone. The first renderer's
    // material decides the look of the whole merged mesh.
    material_ = first ? std::make_shared<engine::Material>(*first) : std::make_shared<engine::Material>("Standard");
    ownRenderer->SetSharedMaterial(material_.get());
    atlas_ = std::make_shared<engine::Texture2D>(kAtlasSize, kAtlasSize);
    material_->SetMainTexture(atlas_.get());
    const std::vector<engine::Rect> areas = engine::TexturePacker::Pack(*atlas_, textures, kPadding, kAtlasSize);

    // The entries point into these meshes, so they must live until Combine has run.
    std::vector<std::unique_ptr<engine::Mesh>> remapped;
    std::vector<engine::CombineInstance> entries;
    const engine::Matrix4x4 toOwn = transform()->worldToLocalMatrix();
    for (std::size_t i = 0; i < filters.size(); ++i) {
        engine::MeshFilter* filter = filters[i];
        if (!filter->sharedMesh) continue;
        const engine::Rect area = i < areas.size() ? areas[i] : engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
        remapped.push_back(RemappedCopy(*filter->sharedMesh, area));
        // The right-hand matrix applies first: from the child's space to the world, then into this
        // object's space.
        entries.push_back({remapped.back().get(), toOwn * filter->transform()->localToWorldMatrix()});
        // Hides the original so it is not drawn twice; children without a mesh were skipped and
        // stay active.
        filter->gameObject()->SetActive(false);
    }
    mesh_ = std::make_shared<engine::Mesh>();
    engine::MeshCombiner::Combine(*mesh_, entries);
    ownFilter->sharedMesh = mesh_.get();
}
