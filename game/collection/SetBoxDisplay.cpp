/*
 * Builds a box prop from code and fills its pictures and labels from the Model and Theme tables.
 * EnsureBoxTemplate registers a builder under a resource path; the builder creates the brick, its
 * faces and its labels, and stores the faces and labels in the SetBoxDisplay it adds to the root.
 * SetBoxInfo or SetBoxStaticInfo then writes one model's data into those fields. Registering a
 * template does not do this, so one of the two has to be called on the prop afterwards.
 */
#include "game/collection/SetBoxDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "game/content/BrickShapes.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/tables/TableMgr.h"

namespace Game {

namespace {

constexpr const char* kBoxDesign = "3003";
const engine::Vector3 kBoxScale(2.0f, 2.4f, 1.2f);

// Gives null both without a TableMgr and without the row, so a non-null result also shows that the
// table manager exists.
const Model_TableItem* ModelRow(int modelId) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->modelTable.GetItemByID(modelId) : nullptr;
}

engine::TextMesh* Label(const char* name, engine::Transform* parent, const engine::Vector3& at, float yaw) {
    engine::GameObject* holder = engine::GameObject::Create(name, parent);
    holder->transform()->SetLocalPosition(at);
    holder->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    auto* text = holder->AddComponent<engine::TextMesh>();
    text->fontSize = 48;
    text->characterSize = 0.1f;
    text->anchor = engine::TextMeshAnchor::MiddleCenter;
    text->alignment = engine::TextMeshAlignment::Center;
    return text;
}

engine::SpriteRenderer* Face(const char* name, engine::Transform* parent, const engine::Vector3& at, float yaw) {
    engine::GameObject* holder = engine::GameObject::Create(name, parent);
    holder->transform()->SetLocalPosition(at);
    holder->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return holder->AddComponent<engine::SpriteRenderer>();
}

void BuildBox(engine::GameObject& root, const std::string& material) {
    engine::GameObject* box = engine::GameObject::Create("Box", root.transform());
    // The scale goes on the Box child, so the faces and labels, which hang from the root, keep
    // their own proportions.
    box->transform()->SetLocalScale(kBoxScale);
    box->AddComponent<engine::MeshFilter>()->sharedMesh =
        ResourceMgr::LoadShared<engine::Mesh>(BrickShapes::MeshPath(kBoxDesign));
    box->AddComponent<engine::MeshRenderer>()->sharedMaterials = {ResourceMgr::LoadShared<engine::Material>(material)};
    auto* display = root.AddComponent<SetBoxDisplay>();
    engine::Transform* at = root.transform();
    display->setFrontImage = Face("setFrontImage", at, {0.0f, 1.4f, -1.3f}, 0.0f);
    display->setBackImage = Face("setBackImage", at, {0.0f, 1.4f, 1.3f}, 180.0f);
    display->setRightImage = Face("setRightImage", at, {2.1f, 1.4f, 0.0f}, -90.0f);
    display->setFrontName = Label("setFrontName", at, {0.0f, 2.2f, -1.3f}, 0.0f);
    display->setBackName = Label("setBackName", at, {0.0f, 2.2f, 1.3f}, 180.0f);
    display->themeFrontName = Label("themeFrontName", at, {0.0f, 0.6f, -1.3f}, 0.0f);
    display->themeBackName = Label("themeBackName", at, {0.0f, 0.6f, 1.3f}, 180.0f);
    display->themeLeftName = Label("themeLeftName", at, {-2.1f, 1.4f, 0.0f}, 90.0f);
    // The counts mirror each other in x because the back label is turned by 180 degrees: 1.2 on
    // the front and -1.2 on the back are the same side for someone facing the label.
    display->picsFrontCount = Label("picsFrontCount", at, {1.2f, 0.3f, -1.3f}, 0.0f);
    display->picsBackCount = Label("picsBackCount", at, {-1.2f, 0.3f, 1.3f}, 180.0f);
}

void SetText(const engine::Ref<engine::TextMesh>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

std::string SetBoxDisplay::BoxPath(int modelId) { return engine::Format("Buildings/Box/PexoBox{0}", modelId); }

void SetBoxDisplay::EnsureBoxTemplate(int modelId, const std::string& path) {
    TableMgr* tables = TableMgr::Instance();
    // A path that already has a template keeps it, so calling this again for the same path changes
    // nothing.
    if (!tables || !ModelRow(modelId) || engine::Resources::HasTemplate(path)) return;
    const auto colours = tables->materialsTable.Items();
    // The id picks the colour by remainder: with 5 rows, model 12 takes index 2. The empty test
    // also keeps the remainder from being taken by zero.
    const std::string material = colours.empty() ? std::string() : colours[modelId % colours.size()]->prefab;
    // The builder keeps its own copy of the material name, since it can run after this call has
    // returned.
    engine::Resources::RegisterTemplate(path, [material](engine::GameObject& root) { BuildBox(root, material); });
}

void SetBoxDisplay::SetBoxInfo(int modelId) {
    if (!ModelRow(modelId)) return;
    ResourceMgr* resources = ResourceMgr::Instance();
    const std::string name = std::to_string(modelId);
    // Sprites are looked up by the model id in decimal. Without a ResourceMgr the pictures stay as
    // they are and the labels are still written.
    for (const auto* image : {&setFrontImage, &setBackImage, &setRightImage})
        if (*image && resources) (*image)->sprite = resources->GetAtlasSprite("SetIcon", name);
    SetBoxStaticInfo(modelId);
}

void SetBoxDisplay::SetBoxStaticInfo(int modelId) {
    const Model_TableItem* model = ModelRow(modelId);
    if (!model) return;
    const std::string name = LocalizationMgr::GetNameText(model->tid_name);
    SetText(setFrontName, name);
    SetText(setBackName, name);
    const std::string count = engine::Format("PCS: {0}", model->count);
    SetText(picsBackCount, count);
    SetText(picsFrontCount, count);
    // ModelRow found a row, so the table manager needs no second test. Without the Theme row the
    // name and count written above stand, and the theme labels keep their former text.
    const Theme_TableItem* theme = TableMgr::Instance()->themeTable.GetItemByID(model->theme);
    if (!theme) return;
    const std::string themeName = LocalizationMgr::GetThemeText(theme->tid_name);
    for (const auto* label : {&themeBackName, &themeFrontName, &themeLeftName}) SetText(*label, themeName);
}

} // namespace Game
