#include "game/build/BuildScene.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SavedComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/VirtualCamera.h"
#include "game/build/BuildGround.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/Building.h"
#include "game/build/FinishCamera.h"
#include "game/build/SceneTown.h"
#include "game/build/TilesBoxRoot.h"

namespace Game {

namespace {

// The stage lies behind the UI camera (which sits at the origin looking along +z), so that the
// model template's steps and the tray icons on layer "UI" are drawn by the main camera alone.
const engine::Vector3 kStageOrigin(0.0f, 0.0f, -40.0f);
// The model stands high above the tray, so that neither the built part nor the desk under it,
// lowered a little more with every step (by almost 11 for the tallest shipped model), ever
// covers the tray's back from the camera.
const engine::Vector3 kModelStand(1.0f, 18.0f, 0.0f);
const engine::Vector3 kTrayCentre(-3.0f, 0.0f, -9.5f);
const engine::Vector3 kTraySize(14.0f, 0.4f, 9.0f);
constexpr float kTrayWallHeight = 3.0f;
// The tray icons stand in a row before the tray, larger than the bricks and turned up to the camera.
const engine::Vector3 kTilesRow(-3.0f, 0.5f, -16.0f);
constexpr float kTilesTilt = 20.0f;
constexpr float kTilesScale = 1.4f;
// The camera looks down at the point between model and tray from the zoom distance; the model
// stands right of the view's centre, beside the instruction book in the HUD's upper left.
const engine::Vector3 kCameraPivot(-3.0f, 6.0f, -5.0f);
constexpr float kCameraPitch = 45.0f;
constexpr float kCameraDistance = 34.0f;
// The closed bag waits left of the model below the book, so a swipe to the right from it crosses
// most of the screen.
const engine::Vector3 kBagRest(-9.0f, -6.0f, -6.0f);
const engine::Vector3 kGroundSize(16.0f, 0.2f, 16.0f);
// Wide enough to fill the view at the pivot on any screen shape, short of the sorting and bag views.
const engine::Vector3 kDragSurfaceSize(80.0f, 80.0f, 0.1f);
// The placing zone stays with the stand, around the open step (which the input lowers to 2 below
// the stand) and well above the tray: bricks falling into the tray or resting there never enter it,
// so a loose brick comes into placing mode only when it is held over the model.
const engine::Vector3 kZoneCentre(0.0f, 0.5f, 0.0f);
const engine::Vector3 kZoneSize(24.0f, 13.0f, 24.0f);
const engine::Vector3 kShotPosition(0.0f, 9.0f, -16.0f);
const engine::Vector3 kShotAngles(28.0f, 0.0f, 0.0f);
constexpr float kShotFieldOfView = 40.0f;
constexpr float kShadowStrength = 0.7f;

engine::Transform* Node(const char* name, engine::Transform* parent, const engine::Vector3& position = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    return object->transform();
}

engine::BoxCollider* Box(const char* name, engine::Transform* parent, const engine::Vector3& centre,
                         const engine::Vector3& size) {
    engine::Transform* node = Node(name, parent, centre);
    auto* box = node->gameObject()->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

// A floor with four walls around the loose bricks.
void BuildTray(engine::Transform* root) {
    const float halfX = kTraySize.x / 2.0f;
    const float halfZ = kTraySize.z / 2.0f;
    const float wallY = kTrayWallHeight / 2.0f;
    Box("Floor", root, {0.0f, -kTraySize.y / 2.0f, 0.0f}, kTraySize);
    Box("WallLeft", root, {-halfX, wallY, 0.0f}, {kTraySize.y, kTrayWallHeight, kTraySize.z});
    Box("WallRight", root, {halfX, wallY, 0.0f}, {kTraySize.y, kTrayWallHeight, kTraySize.z});
    Box("WallBack", root, {0.0f, wallY, halfZ}, {kTraySize.x, kTrayWallHeight, kTraySize.y});
    Box("WallFront", root, {0.0f, wallY, -halfZ}, {kTraySize.x, kTrayWallHeight, kTraySize.y});
}

// A trigger through the camera's pivot, square to its view, that a held brick follows wherever no
// ghost, placed brick or ground lies under the pointer: the brick stays at the model's distance,
// drawn under the pointer at the model's size; loose bricks pass through it.
void AddDragSurface(engine::Transform* rig) {
    auto* surface = Box("DragSurface", rig, {}, kDragSurfaceSize);
    surface->isTrigger = true;
    surface->gameObject()->tag = "Terrain";
}

// The camera rig: a virtual camera moved along the rig's view axis to zoom, which the main camera
// (drawing every layer) follows through its brain. The scene's light throws soft shadows.
engine::VirtualCamera* BuildCamera(engine::Transform* stage) {
    engine::Transform* rig = Node("CameraRig", stage, kCameraPivot);
    rig->SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    const engine::Vector3 zoomed(0.0f, 0.0f, -kCameraDistance);
    engine::Transform* holder = Node("Main Camera", rig, zoomed);
    holder->gameObject()->tag = "MainCamera";
    auto* camera = holder->gameObject()->AddComponent<engine::Camera>();
    holder->gameObject()->AddComponent<engine::CameraBrain>();
    auto* rigCamera = Node("StageCamera", rig, zoomed)->gameObject()->AddComponent<engine::VirtualCamera>();
    rigCamera->fieldOfView = camera->fieldOfView;
    AddDragSurface(rig);
    auto* light = Node("Light", stage)->gameObject()->AddComponent<engine::Light>();
    light->shadows = engine::LightShadows::Soft;
    light->shadowStrength = kShadowStrength;
    return rigCamera;
}

// The finished part's picture: a shot camera that draws only placed bricks, orbiting the model
// root from where the book's first picture camera looks; the orbit starts when the part ends.
FinishCamera* AddFinishCamera(engine::Transform* stand, engine::Transform* modelRoot) {
    engine::Transform* rig = Node("FinishCamera", stand, kShotPosition);
    rig->SetLocalEulerAngles(kShotAngles);
    auto* finish = rig->gameObject()->AddComponent<FinishCamera>();
    finish->target = modelRoot;
    finish->SetEnabled(false);
    engine::Transform* holder = Node("ShotCamera", rig);
    auto* shot = holder->gameObject()->AddComponent<engine::Camera>();
    shot->cullingMask = 1 << engine::LayerMask::NameToLayer("Default");
    shot->fieldOfView = kShotFieldOfView;
    holder->gameObject()->SetActive(false);
    finish->shotCamera = shot;
    return finish;
}

template <class T>
using Fields = engine::SavedFieldList<T>;

void TownFields(Fields<BE::SceneTown>& fields) {
    fields.Add("ground", &BE::SceneTown::ground).Add("buildStageRoot", &BE::SceneTown::buildStageRoot);
    fields.Add("buildingUI", &BE::SceneTown::buildingUI).Add("tilesRoot", &BE::SceneTown::tilesRoot);
}

void GroundFields(Fields<BE::BuildGround>& fields) {
    fields.Add("trDecoRoot", &BE::BuildGround::trDecoRoot).Add("sceneTown", &BE::BuildGround::sceneTown);
}

void StageFields(Fields<BE::BuildStageRoot>& fields) {
    using Root = BE::BuildStageRoot;
    fields.Add("iconRoot", &Root::iconRoot).Add("cameraRoot", &Root::cameraRoot).Add("tilesRoot", &Root::tilesRoot);
    fields.Add("packsRoot", &Root::packsRoot).Add("groundRoot", &Root::groundRoot).Add("modelRoot", &Root::modelRoot);
    fields.Add("sceneTown", &Root::sceneTown).Add("rotateObj", &Root::rotateObj);
    fields.Add("finishCamera", &Root::finishCamera).Add("buildingbaker", &Root::buildingbaker);
    fields.Add("buildedStagebaker", &Root::buildedStagebaker).Add("combineCount", &Root::combineCount);
    fields.Add("stepWeight", &Root::stepWeight).Add("stageCamera", &Root::stageCamera);
}

void FinishCameraFields(Fields<FinishCamera>& fields) {
    fields.Add("target", &FinishCamera::target).Add("distance", &FinishCamera::distance);
    fields.Add("xSpeed", &FinishCamera::xSpeed).Add("ySpeed", &FinishCamera::ySpeed);
    fields.Add("yMinLimit", &FinishCamera::yMinLimit).Add("yMaxLimit", &FinishCamera::yMaxLimit);
    fields.Add("shotCamera", &FinishCamera::shotCamera);
}

const bool kSavedTypesRegistered =
    engine::SavedComponents::Register<BE::SceneTown>("BE.SceneTown", &TownFields) &&
    engine::SavedComponents::Register<BE::BuildGround>("BE.BuildGround", &GroundFields) &&
    engine::SavedComponents::Register<TilesBoxRoot>("TilesBoxRoot", [](Fields<TilesBoxRoot>&) {}) &&
    engine::SavedComponents::Register<BE::BuildStageRoot>("BE.BuildStageRoot", &StageFields) &&
    engine::SavedComponents::Register<FinishCamera>("FinishCamera", &FinishCameraFields);

} // namespace

void BuildScene::Build(engine::Scene&) { BuildStage(); }

void BuildScene::SetUpLayers() {
    const int ui = engine::LayerMask::NameToLayer("UI");
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(ui, layer);
    const int ghost = BE::Building::GhostLayer();
    engine::Physics::IgnoreLayerCollision(ghost, ghost);
    engine::Physics::IgnoreLayerCollision(ghost, BE::Building::BuildingLayer());
    engine::Physics::IgnoreLayerCollision(BE::Building::SurfaceLayer(), BE::Building::BuildingLayer());
}

BE::BuildStageRoot* BuildScene::BuildStage(engine::Transform* parent) {
    SetUpLayers();
    engine::Transform* world = Node("Stage", parent, kStageOrigin);
    engine::VirtualCamera* rigCamera = BuildCamera(world);
    engine::Transform* stand = Node("ModelStand", world, kModelStand);

    engine::Transform* town = Node("SceneTown", stand);
    auto* input = town->gameObject()->AddComponent<BE::SceneTown>();
    auto* ground = town->gameObject()->AddComponent<BE::BuildGround>();
    engine::Transform* modelRoot = Node("ModelRoot", town);
    engine::Transform* groundRoot = Node("GroundRoot", town);
    Box("Plate", groundRoot, {0.0f, -kGroundSize.y / 2.0f, 0.0f}, kGroundSize)->gameObject()->tag = "Ground";
    auto* zone = Box("PlacingZone", stand, kZoneCentre, kZoneSize);
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<TilesBoxRoot>();
    ground->trDecoRoot = modelRoot;
    ground->sceneTown = input;
    input->ground = ground;

    engine::Transform* iconRoot = Node("IconRoot", world, kTrayCentre);
    BuildTray(iconRoot);
    engine::Transform* tilesRoot = Node("TilesRoot", world, kTilesRow);
    tilesRoot->SetLocalEulerAngles({kTilesTilt, 0.0f, 0.0f});
    tilesRoot->SetLocalScale(engine::Vector3(kTilesScale));
    input->tilesRoot = tilesRoot;

    engine::GameObject* holder = engine::GameObject::Create("BuildStageRoot", town);
    holder->SetActive(false);
    auto* stage = holder->AddComponent<BE::BuildStageRoot>();
    stage->iconRoot = iconRoot;
    stage->trayHalfSize = {kTraySize.x / 2.0f, kTraySize.z / 2.0f};
    // The pivot of the book's picture cameras, raised to the current step's height.
    stage->cameraRoot = Node("CameraRoot", holder->transform());
    stage->tilesRoot = tilesRoot;
    stage->packsRoot = Node("PacksRoot", holder->transform(), kBagRest);
    stage->groundRoot = groundRoot;
    stage->modelRoot = modelRoot;
    stage->sceneTown = input;
    input->buildStageRoot = stage;
    stage->finishCamera = AddFinishCamera(stand, modelRoot);
    stage->stageCamera = rigCamera;
    holder->SetActive(true);
    return stage;
}

} // namespace Game
