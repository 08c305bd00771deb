#include "game/build/BuildScene.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/build/BuildGround.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/Building.h"
#include "game/build/FinishCamera.h"
#include "game/build/SceneTown.h"
#include "game/build/TilesBoxRoot.h"

namespace Game {

namespace {

const engine::Vector3 kTrayCentre(0.0f, 0.0f, -13.0f);
const engine::Vector3 kTraySize(14.0f, 0.4f, 10.0f);
constexpr float kTrayWallHeight = 3.0f;
const engine::Vector3 kCameraOffset(0.0f, 14.0f, -24.0f);
const engine::Vector3 kCameraAngles(40.0f, 0.0f, 0.0f);
const engine::Vector3 kGroundSize(16.0f, 0.2f, 16.0f);
const engine::Vector3 kZoneSize(20.0f, 16.0f, 14.0f);
const engine::Vector3 kShotPosition(0.0f, 9.0f, -16.0f);
const engine::Vector3 kShotAngles(28.0f, 0.0f, 0.0f);
constexpr float kShotFieldOfView = 40.0f;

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

engine::Transform* BuildCamera() {
    engine::Transform* pivot = Node("CameraRoot", nullptr);
    engine::Transform* holder = Node("Main Camera", pivot, kCameraOffset);
    holder->SetLocalEulerAngles(kCameraAngles);
    holder->gameObject()->tag = "MainCamera";
    auto* camera = holder->gameObject()->AddComponent<engine::Camera>();
    camera->cullingMask = ~(1 << engine::LayerMask::NameToLayer("UI"));
    Node("Light", nullptr)->gameObject()->AddComponent<engine::Light>();
    return pivot;
}

// The finished part's picture: a shot camera that draws only placed bricks, orbiting the model
// root from where the book's first picture camera looks; the orbit starts when the part ends.
FinishCamera* AddFinishCamera(engine::Transform* modelRoot) {
    engine::Transform* rig = Node("FinishCamera", nullptr, kShotPosition);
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

} // namespace

void BuildScene::Build(engine::Scene&) { BuildStage(); }

BE::BuildStageRoot* BuildScene::BuildStage() {
    const int ui = engine::LayerMask::NameToLayer("UI");
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(ui, layer);
    const int ghost = BE::Building::GhostLayer();
    engine::Physics::IgnoreLayerCollision(ghost, ghost);
    engine::Physics::IgnoreLayerCollision(ghost, BE::Building::BuildingLayer());
    engine::Transform* cameraRoot = BuildCamera();

    engine::Transform* town = Node("SceneTown", nullptr);
    auto* input = town->gameObject()->AddComponent<BE::SceneTown>();
    auto* ground = town->gameObject()->AddComponent<BE::BuildGround>();
    engine::Transform* modelRoot = Node("ModelRoot", town);
    engine::Transform* groundRoot = Node("GroundRoot", town);
    Box("Plate", groundRoot, {0.0f, -kGroundSize.y / 2.0f, 0.0f}, kGroundSize)->gameObject()->tag = "Ground";
    auto* zone = Box("PlacingZone", town, {0.0f, kZoneSize.y / 2.0f - 4.0f, 0.0f}, kZoneSize);
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<TilesBoxRoot>();
    ground->trDecoRoot = modelRoot;
    ground->sceneTown = input;
    input->ground = ground;

    engine::Transform* iconRoot = Node("IconRoot", nullptr, kTrayCentre);
    BuildTray(iconRoot);
    engine::Transform* tilesRoot = Node("TilesRoot", nullptr, kTrayCentre + engine::Vector3(-10.0f, 0.0f, 0.0f));
    input->tilesRoot = tilesRoot;

    engine::GameObject* holder = engine::GameObject::Create("BuildStageRoot");
    holder->SetActive(false);
    auto* stage = holder->AddComponent<BE::BuildStageRoot>();
    stage->iconRoot = iconRoot;
    stage->cameraRoot = cameraRoot;
    stage->tilesRoot = tilesRoot;
    stage->packsRoot = Node("PacksRoot", holder->transform());
    stage->groundRoot = groundRoot;
    stage->modelRoot = modelRoot;
    stage->sceneTown = input;
    input->buildStageRoot = stage;
    stage->finishCamera = AddFinishCamera(modelRoot);
    holder->SetActive(true);
    return stage;
}

} // namespace Game
