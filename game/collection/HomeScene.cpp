/*
 * Assembles the home scene in two stages. BuildTree creates the object tree and stores its parts
 * in HomeSceneRoot; the fields of that type and of FinishShow are registered so that a saved tree
 * can keep them. Finish then looks up the root and adds what is made in code or known only at run
 * time: ambient light, effects, the drawn ground, the box animator and the UI camera. Build runs
 * both, but Finish works on whatever root it finds, so it also suits a tree that was loaded.
 */
#include "game/collection/HomeScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SavedComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "game/build/PropLook.h"
#include "game/collection/CheckStage.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/FinishShow.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/core/GameHost.h"
#include "game/core/effects/EffectEmitters.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

namespace {

const engine::Vector3 kParentPosition(-8.0f, 0.0f, 0.0f);
const engine::Vector3 kBoxPosition(7.0f, 0.0f, 10.0f);
const engine::Vector3 kBagPosition(3.0f, 0.0f, 4.5f);
// Size of the ground's collider. AddProps lowers the node by half the height, 0.1, so the top lies
// at y = 0.
const engine::Vector3 kGroundSize(60.0f, 0.2f, 60.0f);
// The drawn ground reaches past the camera's view to the horizon.
const engine::Vector3 kGroundLookSize(240.0f, 0.2f, 240.0f);
const engine::Color kGroundColour(0.47f, 0.68f, 0.38f, 1.0f);
constexpr float kStateLength = 0.3f;
constexpr float kShadowStrength = 0.75f;

engine::GameObject* Node(const char* name, engine::Transform* parent, const engine::Vector3& at = {}) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform()->SetLocalPosition(at);
    return node;
}

// Built on the first call and shared afterwards. The clips hold no curves, so the two states move
// nothing; they give their names something to play for 0.3 s.
engine::AnimatorControllerPtr BoxController() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "ModelBoxRoot";
        for (const char* name : {"HomeSceneModelSwitchStart", "HomeSceneModelSwitchStart2"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = name;
            clip->length = kStateLength;
            engine::AnimatorState state;
            state.name = name;
            state.clip = clip;
            built->states.push_back(state);
        }
        return built;
    }();
    return controller;
}

// A warm key light from above the camera, a cool fill from the right and an ambient floor, so
// the bricks keep their catalogue colours on every side the camera sees; the key light throws soft
// shadows on the ground.
void AddLights(engine::Transform* root) {
    struct Lamp {
        const char* name;
        engine::Vector3 position;
        engine::Color colour;
        float intensity;
    };
    for (const Lamp& lamp : {Lamp{"Light", {-6.0f, 20.0f, -12.0f}, engine::Color(1.0f, 0.97f, 0.9f, 1.0f), 0.85f},
                             Lamp{"FillLight", {14.0f, 6.0f, -4.0f}, engine::Color(0.85f, 0.9f, 1.0f, 1.0f), 0.4f}}) {
        engine::GameObject* light = Node(lamp.name, root, lamp.position);
        light->transform()->LookAt({0.0f, 0.0f, 2.0f});
        auto* source = light->AddComponent<engine::Light>();
        source->color = lamp.colour;
        source->intensity = lamp.intensity;
    }
    // Found again by name, so the key lamp above must stay "Light". Only this lamp gets shadow
    // settings.
    auto* key = root->Find("Light")->GetComponent<engine::Light>();
    key->shadows = engine::LightShadows::Soft;
    key->shadowStrength = kShadowStrength;
}

void AddMainCamera(UI::HomeSceneRoot& home, engine::Transform* root) {
    engine::GameObject* view = Node("MainCamera", root, {0.0f, 14.0f, -22.0f});
    view->transform()->LookAt({0.0f, 1.0f, 3.0f});
    auto* camera = view->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.45f, 0.68f, 0.9f, 1.0f);
    // Takes two layers out of the mask, so the UI and whatever is on the check stage's layer do
    // not appear in the home view.
    camera->cullingMask &= ~(1 << engine::LayerMask::NameToLayer("UI"));
    camera->cullingMask &= ~(1 << UI::CheckStage::Layer());
    home.MainCamera = camera;
}

void AddShowModelCamera(UI::HomeSceneRoot& home, engine::Transform* root) {
    engine::GameObject* view = Node("ShowModelCamera", root, {0.0f, 9.0f, -13.0f});
    view->transform()->LookAt({0.0f, 2.0f, 0.0f});
    auto* camera = view->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Clears to transparent black, so the picture stays see-through wherever no model is drawn.
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Replaces the mask instead of trimming it: a model has to be on the CheckLayer layer to be
    // seen by this camera.
    camera->cullingMask = 1 << HomeScene::CheckLayer();
    camera->depth = -1.0f;
    home.ShowModelCamera = camera;
    view->SetActive(false);
}

// Three bubble parents of ten slots each around the model, on a canvas drawn by the UI camera.
void AddFinishShow(UI::HomeSceneRoot& home, engine::Transform* root) {
    engine::GameObject* canvasRoot = Node("FinishShowCanvas", root);
    // Finish later looks for a Canvas on this object and gives it the host's UI camera.
    UI::WindowBuilder::MakeWindowRoot(*canvasRoot, 20, false);
    auto* show = canvasRoot->AddComponent<FinishShow>();
    show->showDuration = UI::HomeSceneRoot::kRevealTime;
    // Ten entries, equal to FinishShow::kColorCount; change the two together.
    show->colorList = {{1.0f, 0.8f, 0.8f, 1.0f},   {1.0f, 0.9f, 0.7f, 1.0f},  {1.0f, 1.0f, 0.7f, 1.0f},
                       {0.8f, 1.0f, 0.7f, 1.0f},   {0.7f, 1.0f, 0.85f, 1.0f}, {0.7f, 0.95f, 1.0f, 1.0f},
                       {0.75f, 0.8f, 1.0f, 1.0f},  {0.9f, 0.75f, 1.0f, 1.0f}, {1.0f, 0.75f, 0.95f, 1.0f},
                       {0.95f, 0.95f, 0.95f, 1.0f}};
    for (int p = 0; p < HomeScene::kBubbleParents; ++p) {
        engine::RectTransform* parent =
            UI::WindowBuilder::Rect("TalkParent" + std::to_string(p), canvasRoot->transform(), {0, 0}, {1080, 1920});
        for (int s = 0; s < HomeScene::kBubbleSlots; ++s) {
            // Even slots go left and odd ones right, each 150 below the one before; each further
            // parent is shifted 40 outwards and 40 up. Parent 1, slot 3: x = 300 + 40 = 340, y =
            // 700 - 450 + 40 = 290.
            const float side = s % 2 == 0 ? -1.0f : 1.0f;
            const engine::Vector2 at(side * (300.0f + 40.0f * static_cast<float>(p)),
                                     700.0f - 150.0f * static_cast<float>(s) + 40.0f * static_cast<float>(p));
            // The same size as the bubble that FinishTalkUI::BuildTemplate makes.
            UI::WindowBuilder::Rect("Slot" + std::to_string(s), parent, at, {360, 120});
        }
        show->ranParentList.emplace_back(parent->gameObject());
    }
    home.finishShowCfg = show;
}

// The drawn ground, which receives the shadows and casts none. Its mesh and colour are made in code,
// so it is added once the tree is in place (a scene file keeps only assets loaded from files).
void AddGroundLook(engine::Transform& ground) {
    // Four times the collider's length and width: ground drawn more than 30 units from the centre
    // along x or z has no collider under it.
    engine::GameObject* look = PropLook::Box("GroundLook", &ground, kGroundLookSize, PropLook::Colour(kGroundColour));
    // The parent sits at y = -0.1, so this origin lands at -0.2, level with the collider's
    // underside.
    look->transform()->SetLocalPosition({0.0f, -kGroundSize.y / 2.0f, 0.0f});
    look->GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
}

void AddProps(UI::HomeSceneRoot& home, engine::Transform* root) {
    // ModelRoot hangs below this node, so switching the parent off hides the model as well.
    engine::GameObject* parent = Node("ModelRootParent", root, kParentPosition);
    home.modelRootParent = parent;
    home.modelRoot = Node("ModelRoot", parent->transform())->transform();
    home.showModelRoot = Node("ShowModelRoot", root)->transform();
    home.buildingBaker = Node("BuildingBaker", root)->AddComponent<engine::MeshBaker>();
    home.unBuildingBaker = Node("UnBuildingBaker", root)->AddComponent<engine::MeshBaker>();
    home.startNodeObj = Node("StartNode", root);
    home.finishNodeObj = Node("FinishNode", root);
    home.finishNodeObj->SetActive(false);
    // Only an empty, inactive node here; Finish adds the celebration emitters to it.
    engine::GameObject* effect = Node("FinishEffect", root, {0.0f, 6.0f, 4.0f});
    effect->SetActive(false);
    home.finishEffectObj = effect;
    home.pexoBoxRoot = Node("PexoBoxRoot", root, kBoxPosition);
    home.bagObj = Node("BagObj", root, kBagPosition);
    // Finish finds this node by the same constant and attaches the animator, whose controller is
    // built in code.
    Node(UI::HomeSceneRoot::kBoxAnimatorName, root);
    // Carries the tag and the collider but no mesh. Finish searches for it as "Ground", so the
    // name must stay.
    engine::GameObject* ground = Node("Ground", root, {0.0f, -kGroundSize.y / 2.0f, 0.0f});
    ground->tag = "Ground";
    ground->AddComponent<engine::BoxCollider>()->size = kGroundSize;
    AddLights(root);
}

// Lists every field the builders above assign. A new reference in HomeSceneRoot has to be added
// here too, or a saved tree would come back without it.
void RootFields(engine::SavedFieldList<UI::HomeSceneRoot>& fields) {
    using Root = UI::HomeSceneRoot;
    fields.Add("MainCamera", &Root::MainCamera).Add("ShowModelCamera", &Root::ShowModelCamera);
    fields.Add("modelRootParent", &Root::modelRootParent).Add("modelRoot", &Root::modelRoot);
    fields.Add("showModelRoot", &Root::showModelRoot).Add("buildingBaker", &Root::buildingBaker);
    fields.Add("unBuildingBaker", &Root::unBuildingBaker).Add("finishNodeObj", &Root::finishNodeObj);
    fields.Add("startNodeObj", &Root::startNodeObj).Add("finishShowCfg", &Root::finishShowCfg);
    fields.Add("finishEffectObj", &Root::finishEffectObj).Add("pexoBoxRoot", &Root::pexoBoxRoot);
    fields.Add("bagObj", &Root::bagObj);
}

// The id pools are left out because InitShowInfo fills them when a show starts.
void ShowFields(engine::SavedFieldList<FinishShow>& fields) {
    fields.Add("talkItemTemplate", &FinishShow::talkItemTemplate).Add("colorList", &FinishShow::colorList);
    fields.Add("ranParentList", &FinishShow::ranParentList).Add("showDuration", &FinishShow::showDuration);
    fields.Add("intervalStep", &FinishShow::intervalStep).Add("talkParent", &FinishShow::talkParent);
}

// Evaluated during static initialisation, so no explicit call is needed. The && registers
// FinishShow only if HomeSceneRoot was registered.
const bool kSavedTypesRegistered = engine::SavedComponents::Register<UI::HomeSceneRoot>("HomeSceneRoot", &RootFields) &&
                                   engine::SavedComponents::Register<FinishShow>("FinishShow", &ShowFields);

} // namespace

// Looks the name up first and registers it only when it is unknown, so repeated calls do not ask
// for a second layer. Index 0 counts as found. AddShowModelCamera uses the result as a shift
// count, so it must not be negative.
int HomeScene::CheckLayer() {
    const int layer = engine::LayerMask::NameToLayer("Npc");
    return layer >= 0 ? layer : engine::LayerMask::Register("Npc");
}

void HomeScene::Build(engine::Scene&) {
    BuildTree(nullptr);
    Finish();
}

engine::GameObject* HomeScene::BuildTree(engine::Transform* parent) {
    UI::CollectionWindows::RegisterTemplates();
    engine::GameObject* root = engine::GameObject::Create("HomeSceneRoot", parent);
    // Added before the parts, because each builder below stores its references in this component.
    auto* home = root->AddComponent<UI::HomeSceneRoot>();
    AddMainCamera(*home, root->transform());
    AddShowModelCamera(*home, root->transform());
    AddProps(*home, root->transform());
    AddFinishShow(*home, root->transform());
    return root;
}

// Call it once per tree: the drawn ground, the emitters and the animator are added without
// checking whether they are already there.
void HomeScene::Finish() {
    // Repeated here because a loaded tree has not passed through BuildTree; within Build this is
    // the second call.
    UI::CollectionWindows::RegisterTemplates();
    engine::RenderSettings::SetAmbientLight(engine::Color(0.42f, 0.42f, 0.45f, 1.0f));
    auto* home = engine::Object::FindObjectOfType<UI::HomeSceneRoot>();
    // Without a root, only the templates and the ambient light have been set.
    if (!home) return;
    if (home->finishEffectObj) EffectEmitters::Celebration(*home->finishEffectObj);
    if (engine::Transform* ground = home->transform()->Find("Ground")) AddGroundLook(*ground);
    if (engine::Transform* bags = home->transform()->Find(UI::HomeSceneRoot::kBoxAnimatorName))
        bags->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController = BoxController();
    GameHost* host = GameHost::Get();
    // The camera belongs to the running host, so it is linked here and not in BuildTree. Without a
    // host or a canvas this step is skipped.
    auto* canvas = home->finishShowCfg ? home->finishShowCfg->GetComponent<engine::ui::Canvas>() : nullptr;
    if (host && canvas) canvas->worldCamera = host->UICamera();
}

} // namespace Game
