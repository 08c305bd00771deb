/*
 * Makes the resource paths of a model's box art and registers code-made templates for the two 3D
 * boxes. EnsureUiBox checks the tables, picks a material and registers a BuildBox factory under
 * both paths; BuildBox then fills the root it is given. Call EnsureUiBox before instantiating
 * either box, while the flat picture only gets a path here.
 */
#include "game/ui/SetBoxArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "game/content/BrickShapes.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

namespace {

constexpr const char* kBoxDesign = "3003";
constexpr float kBoxScale = 40.0f; // a 2x2 brick of about 80 canvas pixels

void BuildBox(engine::GameObject& root, const std::string& material) {
    root.layer = SetBoxArt::kUiLayer;
    engine::GameObject* box = engine::GameObject::Create("Box", root.transform());
    box->layer = SetBoxArt::kUiLayer;
    box->transform()->SetLocalScale(engine::Vector3(kBoxScale));
    box->AddComponent<engine::MeshFilter>()->sharedMesh =
        ResourceMgr::LoadShared<engine::Mesh>(BrickShapes::MeshPath(kBoxDesign));
    box->AddComponent<engine::MeshRenderer>()->sharedMaterials = {ResourceMgr::LoadShared<engine::Material>(material)};
}

} // namespace

std::string SetBoxArt::UiBoxPath(int modelId) { return engine::Format("Buildings/BoxUI/UIPexoBox{0}", modelId); }

std::string SetBoxArt::BoxPath(int modelId) { return engine::Format("Buildings/Box/PexoBox{0}", modelId); }

std::string SetBoxArt::UiBoxTexturePath(int modelId) { return engine::Format("Textures/Box/UI_Box{0}", modelId); }

bool SetBoxArt::EnsureUiBox(int modelId) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables || !tables->modelTable.GetItemByID(modelId)) return false;
    // The UI path stands for both, since the loop below registers the pair together.
    if (engine::Resources::HasTemplate(UiBoxPath(modelId))) return true;
    const auto colours = tables->materialsTable.Items();
    // Colours repeat by model id: with 5 rows, id 7 takes row 7 % 5 = 2. The empty check keeps the
    // modulo from dividing by zero.
    const std::string material = colours.empty() ? std::string() : colours[modelId % colours.size()]->prefab;
    // The factory keeps its own copy of the material path because it can run after this function
    // has returned.
    for (const std::string& path : {UiBoxPath(modelId), BoxPath(modelId)})
        engine::Resources::RegisterTemplate(path, [material](engine::GameObject& root) { BuildBox(root, material); });
    return true;
}

void SetBoxArt::SetLayerRecursively(engine::GameObject& object, int layer) {
    // A layer belongs to a single object, so the children have to be set one by one.
    object.layer = layer;
    for (int i = 0; i < object.transform()->childCount(); ++i)
        SetLayerRecursively(*object.transform()->GetChild(i)->gameObject(), layer);
}

} // namespace Game::UI
