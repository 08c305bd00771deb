/*
 * Assembles the sorting scene in code: a pack view, a box view and the build stage, placed apart
 * in one scene and tied together by a GameMgr that refers to each. Create registers the box and
 * pack templates first, then builds the stage and its HUD, then the pack view and the box view,
 * filling GameMgr's fields as it goes. The stage and HUD start switched off, and the Open button
 * hands control on through GameMgr::StartBox.
 */
#include "game/build/SortingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "game/build/BoxRoot.h"
#include "game/build/BuildHud.h"
#include "game/build/BuildScene.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/DragObject.h"
#include "game/build/GameMgr.h"
#include "game/build/PackRoot.h"
#include "game/build/PropLook.h"
#include "game/build/TileBox.h"
#include "game/core/window/WindowBuilder.h"

#include <string>

namespace Game {

namespace {

using UI::WindowBuilder;

constexpr int kIgnoreRaycast = 2; // the boxes' triggers let presses through to the bricks
constexpr int kSlots = 4;
constexpr float kSlotPitch = 4.0f;
// The slots stand at z 8. The floor is centred at half that and is 24 deep, so it runs from z -8
// to 16 and lies under both the pour point at z 0 and the slot row.
constexpr float kSlotRow = 8.0f;
constexpr float kBoxHeight = 10.0f;
const engine::Vector3 kSortingOrigin(100.0f, 0.0f, 0.0f); // away from the build stage
const engine::Vector3 kPackOrigin(-100.0f, 0.0f, 0.0f);
// Relative to the sorting root, which makes it (100, 6, 0) in the world.
const engine::Vector3 kPourPoint(0.0f, 6.0f, 0.0f);
const engine::Vector3 kFloorSize(24.0f, 1.0f, 24.0f);

const engine::Color kBoxColour(0.85f, 0.65f, 0.4f, 1.0f);
const engine::Color kEmptyColour(0.6f, 0.6f, 0.6f, 1.0f);
const engine::Color kFloorColour(0.9f, 0.88f, 0.82f, 1.0f);
const engine::Color kPackColour(0.95f, 0.3f, 0.25f, 1.0f);

// A sorting box `slots` slots wide: a low tray, a tall trigger the held bricks enter, the count.
void BuildTileBox(engine::GameObject& root, int slots) {
    root.layer = kIgnoreRaycast;
    // One slot gives a width of 3.5 and two give 7.5; the half unit taken off leaves a gap between
    // boxes on neighbouring slots.
    const float width = kSlotPitch * static_cast<float>(slots) - 0.5f;
    PropLook::Box("Tray", root.transform(), {width, 0.6f, kSlotPitch - 0.5f}, PropLook::Colour(kBoxColour));
    auto* trigger = root.AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // Centred at half its height, so the trigger reaches from the root's y 0 up to 10.
    trigger->center = {0.0f, kBoxHeight / 2.0f, 0.0f};
    trigger->size = {width, kBoxHeight, kSlotPitch - 0.5f};
    auto* box = root.AddComponent<TileBox>();
    box->size = slots;
    box->emptyMat = PropLook::Colour(kEmptyColour);
    engine::GameObject* picture = engine::GameObject::Create("TileRoot", root.transform());
    picture->transform()->SetLocalPosition({0.0f, 0.6f, 1.0f});
    box->tileRoot = picture->transform();
    engine::GameObject* ui = engine::GameObject::Create("UIRoot", root.transform());
    ui->transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto* count = ui->AddComponent<engine::TextMesh>();
    count->fontSize = 48;
    count->characterSize = 0.1f;
    box->countTxt = count;
    box->uiRoot = ui;
}

// Returns the object and not the camera, because GameMgr's view fields take the object and Create
// adds a raycaster to one of them.
engine::GameObject* ViewCamera(const char* name, const engine::Vector3& at, const engine::Vector3& angles) {
    engine::GameObject* view = engine::GameObject::Create(name);
    view->tag = "MainCamera";
    view->transform()->SetPosition(at);
    view->transform()->SetEulerAngles(angles);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.7f, 0.82f, 0.92f, 1.0f);
    return view;
}

engine::GameObject* DragTemplate(engine::Transform* parent) {
    engine::GameObject* holder = engine::GameObject::Create("DragObj", parent);
    holder->AddComponent<engine::Rigidbody>();
    holder->AddComponent<DragObject>();
    // Switched off once it has its components, so the rigid body does not fall while the holder
    // waits under the sorting root.
    holder->SetActive(false);
    return holder;
}

BoxRoot* BuildSorting(BE::BuildStageRoot& stage, GameMgr& views) {
    engine::GameObject* object = engine::GameObject::Create("BoxRoot");
    object->transform()->SetPosition(kSortingOrigin);
    engine::GameObject* floor = engine::GameObject::Create("Floor", object->transform());
    floor->transform()->SetLocalPosition({0.0f, -kFloorSize.y, kSlotRow / 2.0f});
    PropLook::Box("Look", floor->transform(), kFloorSize, PropLook::Colour(kFloorColour));
    auto* ground = floor->AddComponent<engine::BoxCollider>();
    // The floor object sits 1 below the root and the collider's centre 0.5 above that, so the
    // collider's top is level with the root's y 0, where the slots stand.
    ground->center = {0.0f, kFloorSize.y / 2.0f, 0.0f};
    ground->size = kFloorSize;

    auto* sorting = object->AddComponent<BoxRoot>();
    sorting->gameMgr = &views;
    sorting->stageRoot = &stage;
    engine::GameObject* pour = engine::GameObject::Create("PackRoot", object->transform());
    pour->transform()->SetLocalPosition(kPourPoint);
    sorting->packRoot = pour->transform();
    sorting->dragObj = DragTemplate(object->transform());
    sorting->boxCount = kSlots;
    for (int i = 0; i < kSlots; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i), object->transform());
        // Centres the row on the root: the four slots land at x -6, -2, 2 and 6.
        const float x = (static_cast<float>(i) - (kSlots - 1) / 2.0f) * kSlotPitch;
        slot->transform()->SetLocalPosition({x, 0.0f, kSlotRow});
        sorting->boxRootList.emplace_back(slot->transform());
    }
    return sorting;
}

// The pack view: the packs and the button that pours them out.
PackRoot* BuildPackView(GameMgr& views) {
    engine::GameObject* view = ViewCamera("PackView", kPackOrigin + engine::Vector3(0.0f, 12.0f, -16.0f), {0, 0, 0});
    views.packCamRoot = view;
    engine::GameObject* packs = engine::GameObject::Create("PackRoot");
    packs->transform()->SetPosition(kPackOrigin);
    auto* root = packs->AddComponent<PackRoot>();
    engine::GameObject* canvas = engine::GameObject::Create("SortingUI");
    WindowBuilder::MakeWindowRoot(*canvas, 0, false);
    auto* open = WindowBuilder::TextButton("OpenPackBtn", canvas->transform(), {0, -700}, {420, 160}, "Open");
    // The listener runs after this function has returned, so it holds its own references and tests
    // them, instead of capturing views by reference.
    engine::Ref<GameMgr> switcher = &views;
    engine::Ref<engine::GameObject> button = open->gameObject();
    open->onClick.AddListener([switcher, button] {
        // The button goes first, so the packs are opened by a single press.
        if (button) button->SetActive(false);
        if (switcher) switcher->StartBox();
    });
    return root;
}

// The build stage's camera and stage root under one view object, off until the sorting ends.
engine::GameObject* GameView(BE::BuildStageRoot& stage) {
    engine::GameObject* view = engine::GameObject::Create("GameView");
    // The whole build stage, its camera rig and tray included, is the game view.
    stage.transform()->root()->SetParent(view->transform(), false);
    // An inactive view takes everything beneath it along, so the stage's camera and input rest
    // until the view is switched on.
    view->SetActive(false);
    return view;
}

} // namespace

void SortingScene::RegisterTemplates() {
    const std::pair<const char*, int> boxes[] = {{kTileBoxPath, 1}, {kWideTileBoxPath, 2}};
    for (const auto& [path, slots] : boxes) {
        // Create comes through here on every call; a template already registered under a path is
        // kept.
        if (engine::Resources::HasTemplate(path)) continue;
        // The slot count is copied into the function, which is run later, when this loop and its
        // array are gone.
        engine::Resources::RegisterTemplate(path,
                                            [count = slots](engine::GameObject& root) { BuildTileBox(root, count); });
    }
    if (!engine::Resources::HasTemplate(PackRoot::kPackPath))
        engine::Resources::RegisterTemplate(PackRoot::kPackPath, [](engine::GameObject& root) {
            PropLook::Box("Bag", root.transform(), {4.0f, 5.0f, 1.5f}, PropLook::Colour(kPackColour));
        });
}

GameMgr* SortingScene::Create() {
    RegisterTemplates();
    BE::BuildStageRoot* stage = BuildScene::BuildStage();
    auto* views = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    views->stageRoot = stage;
    BuildSkins::RegisterTemplates();
    BuildingUI* hud = BuildHud::AddTo(*stage);
    hud->Init();
    hud->gameObject()->SetActive(false);
    views->gameUIRoot = hud->gameObject();
    views->gameCamRoot = GameView(*stage);
    // BuildPackView sets packCamRoot on views itself, which is why it returns just the PackRoot.
    views->packRoot = BuildPackView(*views);
    engine::GameObject* boxView =
        ViewCamera("BoxView", kSortingOrigin + engine::Vector3(0.0f, 16.0f, -12.0f), {50, 0, 0});
    // Lets the event system send presses to the colliders this camera sees; the pack view works
    // through a canvas button and gets no raycaster.
    boxView->AddComponent<engine::PhysicsRaycaster>();
    views->boxCamRoot = boxView;
    views->boxRoot = BuildSorting(*stage, *views);
    return views;
}

} // namespace Game
