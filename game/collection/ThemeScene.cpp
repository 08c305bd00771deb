/*
 * Assembles a theme's scene graph in code and registers the templates of its floating buttons.
 * Build creates the backdrop, light, camera rig and detail view first, then AddSets picks the
 * theme's models from the tables and lays them out in a row through AddSetNode. ThemeSceneRoot
 * later walks the finished graph by object names and parent steps, so the names and nesting chosen
 * here are a contract with it.
 */
#include "game/collection/ThemeScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "game/collection/CheckStage.h"
#include "game/collection/SetRoot.h"
#include "game/collection/ThemeCameraOpt.h"
#include "game/collection/ThemeModelBaker.h"
#include "game/collection/ThemeModelRoot.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/collection/ThemeShowModel.h"
#include "game/content/ResLoadMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tables/TableMgr.h"

#include <memory>
#include <vector>

namespace Game {

namespace {

const engine::Vector3 kCameraPosition(0.0f, 14.0f, -46.0f);
const engine::Vector3 kLookAt(0.0f, 3.0f, 0.0f);
// The detail view sits 200 units below the row of sets. AddShowModel also uses this value as the
// world point its camera aims at, which holds because the scene root stands at the origin.
const engine::Vector3 kShowModelPosition(0.0f, -200.0f, 0.0f);
constexpr float kPlaneSize = 200.0f;
constexpr float kButtonScale = 0.02f;

engine::Transform* Node(const std::string& name, engine::Transform* parent, const engine::Vector3& position = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    return object->transform();
}

// The background: an upright square behind the sets, facing the camera.
engine::Mesh* PlaneMesh() {
    // Built once and kept by this static; the background filters borrow the pointer, so changing
    // the mesh for one scene changes it for the others too.
    static std::unique_ptr<engine::Mesh> mesh;
    if (mesh) return mesh.get();
    mesh = std::make_unique<engine::Mesh>();
    const float half = kPlaneSize / 2.0f;
    mesh->SetVertices({{-half, -half, 0.0f}, {-half, half, 0.0f}, {half, half, 0.0f}, {half, -half, 0.0f}});
    mesh->SetNormals(std::vector<engine::Vector3>(4, engine::Vector3(0.0f, 0.0f, -1.0f)));
    mesh->SetUVs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh.get();
}

// The renderer gets no material here. ThemeSceneRoot::ChangeBgMat finds the plane as BGPlane01
// directly under the scene root and sets one, so a new name or a deeper place would leave the
// backdrop without it.
void AddBackground(engine::Transform* root) {
    engine::Transform* plane = Node("BGPlane01", root, {0.0f, 0.0f, 40.0f});
    plane->gameObject()->AddComponent<engine::MeshFilter>()->sharedMesh = PlaneMesh();
    plane->gameObject()->AddComponent<engine::MeshRenderer>();
}

engine::Camera* AddCamera(engine::Transform* rig) {
    engine::Transform* view = Node("MainCamera", rig, kCameraPosition);
    view->LookAt(kLookAt);
    view->gameObject()->tag = "MainCamera";
    auto* camera = view->gameObject()->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.55f, 0.74f, 0.92f, 1.0f);
    camera->cullingMask &= ~(1 << engine::LayerMask::NameToLayer("UI"));
    // Npc is the layer a model is moved to while it is lent to the detail view; clearing its bit
    // keeps this camera from drawing that model.
    camera->cullingMask &= ~(1 << engine::LayerMask::Register("Npc"));
    camera->cullingMask &= ~(1 << UI::CheckStage::Layer());
    view->gameObject()->AddComponent<engine::PhysicsRaycaster>();
    return camera;
}

// Nests ModelRoot inside RotRoot and puts the camera beside them, so turning RotRoot turns the
// lent model while the view stays still. The camera stays inactive until a model is lent.
void AddShowModel(engine::Transform* root) {
    engine::Transform* holder = Node("ThemeShowModel", root, kShowModelPosition);
    auto* show = holder->gameObject()->AddComponent<ThemeShowModel>();
    show->rotRoot = Node("RotRoot", holder);
    show->modelRoot = Node("ModelRoot", show->rotRoot.get());
    engine::Transform* view = Node("ShowCamera", holder, {0.0f, 4.0f, -24.0f});
    view->LookAt(kShowModelPosition + engine::Vector3(0.0f, 2.0f, 0.0f));
    show->camera = view->gameObject()->AddComponent<engine::Camera>();
    show->camera->cullingMask = 1 << engine::LayerMask::Register("Npc");
    show->camera->clearFlags = engine::CameraClearFlags::SolidColor;
    show->camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    view->gameObject()->SetActive(false);
}

// The clip that grows a just-completed set's model in.
engine::AnimatorControllerPtr ArrivalController() {
    // Scales the child Model on all three axes from 0 to 1 in a straight line, so with a length of
    // 1 it has half its size at 0.5. The curve path is relative to the animator's node and must
    // match the child name used in AddSetNode.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "ThemeModelArrival";
    clip->length = ThemeScene::kArrivalLength;
    for (auto axis : {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleY,
                      engine::AnimatedProperty::LocalScaleZ})
        clip->curves.push_back({"Model", axis, engine::AnimationCurve::Linear(0.0f, 0.0f, clip->length, 1.0f)});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = clip->name;
    controller->defaultState = clip->name;
    engine::AnimatorState state;
    state.name = clip->name;
    state.clip = clip;
    controller->states.push_back(state);
    return controller;
}

// Nests Set{index}, Model and Root{id}, with Button beside Model. ThemeSceneRoot climbs two
// parents from Root{id} to reach Button, so another level in between would cost the set its
// button.
void AddSetNode(engine::Transform* modelRoot, const Model_TableItem& model, int index) {
    engine::Transform* node = Node(engine::Format("Set{0}", index), modelRoot,
                                   {ThemeScene::kSetSpacing * static_cast<float>(index), 0.0f, 0.0f});
    engine::Transform* modelNode = Node("Model", node);
    Node("Button", node, {0.0f, ThemeScene::kButtonHeight, 0.0f});
    node->gameObject()->AddComponent<ThemeModelBaker>();
    auto* animator = node->gameObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = ArrivalController();
    // Kept disabled so that the arrival clip does not play for every set as soon as the scene is
    // built.
    animator->SetEnabled(false);
    node->gameObject()->AddComponent<UI::ThemeModelRoot>()->modelRoot = modelNode;
    auto* references = node->gameObject()->AddComponent<SetRoot>();
    references->modelRoot = modelNode;
    references->anim = animator;
    ResLoadMgr::LoadOnce<engine::GameObject>(model.model, [&](const engine::GameObject* modelTemplate) {
        if (!modelTemplate) return;
        // Replaces the clone's own name because SetIdOf reads the id back from it: model 12
        // becomes Root12.
        engine::Instantiate(modelTemplate, modelNode)->name = engine::Format("Root{0}", model.id);
    });
}

void AddSets(engine::Transform* modelRoot, int themeId) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return;
    std::vector<const Model_TableItem*> models;
    for (const Set_TableItem* set : tables->setTable.Items()) {
        const Model_TableItem* model = tables->modelTable.GetItemByID(set->model);
        if (model && model->theme == themeId) models.push_back(model);
    }
    // Shifts the parent so that the row is centred on x 0: three models give -14 * 2 / 2 = -14,
    // and nodes at local x 0, 14 and 28 end up at -14, 0 and 14.
    const float start = -ThemeScene::kSetSpacing * static_cast<float>(models.size() - 1) / 2.0f;
    modelRoot->SetLocalPosition({start, 0.0f, 0.0f});
    for (std::size_t i = 0; i < models.size(); ++i) AddSetNode(modelRoot, *models[i], static_cast<int>(i));
}

void BuildButton(engine::GameObject& root, const char* label) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({240.0f, 96.0f});
    // Brings the canvas down to scene size: 240 by 96 at 0.02 is 4.8 by 1.92 units.
    root.transform()->SetLocalScale(engine::Vector3(kButtonScale));
    root.AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    UI::WindowBuilder::TextButton("ModelBtn", root.transform(), {0.0f, 0.0f}, {240.0f, 96.0f}, label);
}

} // namespace

// The theme root goes under Diorama, the node handed to the drag control, while backdrop and
// camera stay outside it. ChangeBgMat counts on this depth, reaching the scene root in two parent
// steps.
void ThemeScene::Build(int themeId) {
    engine::Transform* root = Node(engine::Format("ThemeScene{0}", themeId), nullptr);
    AddBackground(root);
    root->gameObject()->AddComponent<engine::Light>();
    engine::Transform* rig = Node("CameraRig", root);
    engine::Camera* camera = AddCamera(rig);
    engine::Transform* diorama = Node("Diorama", root);
    auto* control = rig->gameObject()->AddComponent<UI::ThemeCameraOpt>();
    control->modelRoot = diorama;
    AddShowModel(root);
    engine::Transform* holder = Node("ThemeSceneRoot", diorama);
    auto* scene = holder->gameObject()->AddComponent<UI::ThemeSceneRoot>();
    scene->MainCamera = camera;
    scene->modelRoot = Node("ModelRoot", holder);
    AddSets(scene->modelRoot.get(), themeId);
}

void ThemeScene::RegisterTemplates() {
    const std::pair<const char*, const char*> buttons[] = {
        {UI::ThemeSceneRoot::kRewardButton, "Reward"},
        {UI::ThemeSceneRoot::kBuildButton, "Build"},
        {UI::ThemeSceneRoot::kGetButton, "Get"},
    };
    for (const auto& [path, label] : buttons) {
        if (engine::Resources::HasTemplate(path)) continue;
        // The builder keeps its own copy of the label pointer, since it can run after this loop
        // has ended; the string literal behind it lives as long as the program.
        engine::Resources::RegisterTemplate(path,
                                            [text = label](engine::GameObject& root) { BuildButton(root, text); });
    }
}

} // namespace Game
