/*
 * Builds the HUD of the build scene in code and ties it to the stage. AddTree creates the objects,
 * fills the component fields that refer to them and rearranges the stage around a turntable.
 * Attach then adds what those fields do not hold, the host's UI camera and the click handlers, and
 * finds each button by its path instead of relying on anything AddTree kept. AddTo does both in
 * that order. The field lists in the middle name the members of these components for the
 * saved-component registry, so they have to be kept in step with the classes.
 */
#include "game/build/BuildHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SavedComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/Building.h"
#include "game/build/BuildingOptRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/CameraController.h"
#include "game/build/RotateObject.h"
#include "game/build/RotateOnSwipe.h"
#include "game/build/SceneAdapter.h"
#include "game/build/SceneTown.h"
#include "game/core/GameHost.h"
#include "game/core/quality/FPSUpdate.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

namespace {

using UI::WindowBuilder;

const engine::Color kPaper(0.97f, 0.95f, 0.9f, 1.0f);
const engine::Vector3 kLightAngles(50.0f, -30.0f, 0.0f);
// The desk skin's slab is one plate thick; its top lies under the ground plate's top.
constexpr float kDeskThickness = 0.34f;
// How far the desk's pointer surface reaches below its top.
constexpr float kDeskSkirt = 20.0f;

engine::GameObject* Button(engine::Transform* parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                           const char* label) {
    return WindowBuilder::TextButton(name, parent, at, size, label)->gameObject();
}

// What each button of the HUD calls, by its path under the HUD's root.
struct Click {
    // Has to match the object names given where the buttons are made, with the parent's name in
    // front for a nested one, as in "OptRoot/DelBtn". Attach skips a path it does not find, so a
    // renamed button loses its click without any message.
    const char* path;
    void (BuildingUI::*call)();
};
constexpr Click kClicks[] = {
    {"ExitBtn", &BuildingUI::OnExitClick},         {"SettingBtn", &BuildingUI::OnSettingBtnClick},
    {"AvatarBtn", &BuildingUI::OnAvatarBtnClick},  {"FinishBtn", &BuildingUI::OnFinishClick},
    {"TestBtn", &BuildingUI::OnTestBtnClick},      {"BookBackBtn", &BuildingUI::OnRightBookClick},
    {"BookNextBtn", &BuildingUI::OnLeftBookClick}, {"RotateLeftBtn", &BuildingUI::OnLeftClick},
    {"ResetRotBtn", &BuildingUI::OnResetRotClick}, {"RotateRightBtn", &BuildingUI::OnRightClick},
    {"AutoBtn", &BuildingUI::OnAutoClick},         {"OptRoot/DelBtn", &BuildingUI::OnDelClick},
    {"OptRoot/PushBtn", &BuildingUI::OnPushClick},
};

// The stage's top node: the one holding the main camera's rig and the light.
engine::Transform* StageTop(const BE::BuildStageRoot& stage) {
    // The climb starts at the stage itself and tests each node for a direct child named CameraRig.
    // With no such node up to the root the result is null.
    engine::Transform* at = stage.transform();
    while (at && !at->Find("CameraRig")) at = at->parent();
    return at;
}

template <class T>
T* StagePart(const BE::BuildStageRoot& stage, const char* path) {
    // Null when the top node, the path below it or the component on that object is absent, so
    // callers test a single pointer.
    engine::Transform* top = StageTop(stage);
    engine::Transform* part = top ? top->Find(path) : nullptr;
    return part ? part->gameObject()->GetComponent<T>() : nullptr;
}

// A camera that draws only the model template's layer, into the shared picture, when asked.
engine::Camera* PictureCamera(const char* name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 angles) {
    engine::GameObject* holder = engine::GameObject::Create(name, parent);
    holder->transform()->SetLocalPosition(position);
    holder->transform()->SetLocalEulerAngles(angles);
    auto* camera = holder->AddComponent<engine::Camera>();
    // The mask has one bit per layer, so the layer's index has to be shifted into place: index 5
    // would give 32. Everything outside that layer stays out of the picture.
    camera->cullingMask = 1 << engine::LayerMask::NameToLayer("UI");
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kPaper;
    camera->fieldOfView = 40.0f;
    camera->SetEnabled(false); // draws only when the HUD asks (CameraRender)
    return camera;
}

engine::Transform* Pivot(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->transform();
}

// A trigger on the desk's top that a held brick slides on wherever the pointer's ray meets the desk
// beside the ground plate, so it stays above the desk in view; loose bricks pass through it. It
// reaches far below the desk, so that a ray passing just under the desk's front edge meets its front
// instead of the drag surface beneath the desk, where the desk would hide the held brick.
void AddDeskSurface(engine::Transform* table) {
    const engine::Vector3 desk = BuildSkins::DeskSize();
    const engine::Vector3 size(desk.x, desk.y + kDeskSkirt, desk.z);
    engine::GameObject* surface = engine::GameObject::Create("DeskSurface", table);
    // The centre is placed so that the box's top stays at the desk's top and the skirt extends
    // downwards. For a desk 0.34 high the box is 20.34 high with its centre at -9.83, so it spans
    // -20 to 0.34.
    surface->transform()->SetLocalPosition({0.0f, desk.y - size.y / 2.0f, 0.0f});
    // The tag and the layer mark the desk as ground for the drag, as the comment above requires of
    // a surface that a held brick slides on.
    surface->tag = "Ground";
    surface->layer = BE::Building::SurfaceLayer();
    auto* box = surface->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
}

// The turntable and the quarter-turn holder between the input component and its model, ground
// and model template (so the template's open step lies on the ghosts it guides to), and the desk
// under the model, which pans and turns by quarters with it.
void AddTurntable(BE::BuildStageRoot& stage, BuildingUI& hud) {
    BE::SceneTown* town = stage.sceneTown.get();
    // There are two nested pivots so that two turns can be combined: CameraController is given the
    // outer one and RotateObject the inner one. The desk hangs on the outer pivot beside the
    // turntable, so turning the turntable alone leaves the desk still.
    engine::Transform* view = Pivot("ViewPivot", town->transform());
    engine::Transform* turntable = Pivot("Turntable", view);
    // Passing false keeps each local pose, so the parts take the same places relative to the
    // turntable that they had relative to their old parents. The stage itself moves too, so from
    // here on StagePart climbs through the turntable and the town to reach the camera rig.
    for (engine::Transform* child : {stage.modelRoot.get(), stage.groundRoot.get(), stage.transform()})
        if (child) child->SetParent(turntable, false);
    // Lowered by the slab's thickness, so that a slab of that height standing on this root ends
    // level with the pivot's origin.
    hud.tableRoot = Pivot("TableRoot", view);
    hud.tableRoot->SetLocalPosition({0.0f, -kDeskThickness, 0.0f});
    AddDeskSurface(hud.tableRoot);
    auto* rotate = town->gameObject()->AddComponent<RotateObject>();
    rotate->target = turntable;
    rotate->sceneTown = town;
    stage.rotateObj = rotate;
    auto* controller = town->gameObject()->AddComponent<CameraController>();
    controller->target = view;
    controller->sceneTown = town;
    // The wheel moves the camera rig's virtual camera, which the main camera follows.
    engine::Transform* zoomed = stage.stageCamera ? stage.stageCamera->transform() : nullptr;
    // Without a stage camera, the wheel moves the main camera itself. If that is not found either,
    // the controller gets no camera target and keeps its default zoom.
    if (!zoomed)
        if (auto* camera = StagePart<engine::Camera>(stage, "CameraRig/Main Camera")) zoomed = camera->transform();
    if (zoomed) {
        controller->cameraTarget = zoomed;
        // The camera stands back along negative z, so its distance is the negated coordinate: a
        // local z of -20 starts the zoom at 20. Starting from the present distance keeps the zoom
        // value in agreement with where the camera already is.
        controller->zoomCurrent = -zoomed->localPosition().z;
    }
    hud.cameraController = controller;
}

// Gives the adapter the main camera and the two roots, the town for the scene and the icon root
// for the tiles. It is called after AddTurntable, so the town's transform already carries the
// pivots and everything below them.
void AddSceneAdapter(BE::BuildStageRoot& stage, engine::Transform* parent) {
    auto* adapter = engine::GameObject::Create("SceneAdapter", parent)->AddComponent<SceneAdapter>();
    adapter->MainCamera = StagePart<engine::Camera>(stage, "CameraRig/Main Camera");
    adapter->sceneRoot = stage.sceneTown->transform();
    adapter->tileRoot = stage.iconRoot;
}

// Positions are offsets from the centre of the 1080x1920 layout, with y pointing up.
// AnchorToNearestEdges later turns them into distances from the edges, so new buttons can be
// placed in the same centre-based numbers.
void AddButtons(BuildingUI& hud, engine::Transform* root) {
    hud.exitBtn = Button(root, "ExitBtn", {-400, 860}, {220, 110}, "Exit");
    Button(root, "SettingBtn", {400, 860}, {220, 110}, "Settings");
    Button(root, "AvatarBtn", {400, 730}, {220, 110}, "Skins");
    hud.finishBtn = Button(root, "FinishBtn", {0, 860}, {220, 110}, "Finish");
    hud.testBtn = Button(root, "TestBtn", {0, 730}, {220, 110}, "Pass");
    Button(root, "BookBackBtn", {-420, 250}, {120, 90}, "<");
    Button(root, "BookNextBtn", {-160, 250}, {120, 90}, ">");
    Button(root, "RotateLeftBtn", {-400, -860}, {160, 120}, "<<");
    hud.resetRotButton = Button(root, "ResetRotBtn", {-220, -860}, {160, 120}, "Reset");
    // There is nothing to reset at the start, so the button is hidden until other code shows it.
    hud.resetRotButton->SetActive(false);
    Button(root, "RotateRightBtn", {-40, -860}, {160, 120}, ">>");
}

void AddAutoButton(BuildingUI& hud, engine::Transform* root) {
    auto* button = WindowBuilder::TextButton("AutoBtn", root, {380, -840}, {240, 160}, "AD");
    hud.autoBtn = button;
    hud.autoTxt = button->GetComponentInChildren<engine::ui::Text>(true);
    auto* cooldown = WindowBuilder::Panel("CdImg", button->transform(), {0, 0}, {240, 160}, {0, 0, 0, 0.5f});
    cooldown->type = engine::ui::ImageType::Filled;
    // The cooldown shade covers the whole button. As it takes no pointer hits itself, the button
    // beneath remains the target of a press.
    cooldown->raycastTarget = false;
    cooldown->gameObject()->SetActive(false);
    hud.cdImg = cooldown;
    hud.autoFlyRoot = button->transform();
    // The icon is a child of the HUD's root and not of the button, so it has a position of its own
    // to fly from. It ignores the pointer so that it does not block what it passes over, and it
    // stays hidden until it is needed.
    auto* icon = WindowBuilder::Panel("AutoFlyIcon", root, {0, -300}, {120, 120}, {1.0f, 0.8f, 0.2f, 1.0f});
    icon->raycastTarget = false;
    icon->gameObject()->SetActive(false);
    hud.autoFlyObj = icon->gameObject();
}

// The option panel over the tray: delete and push act on the selected brick.
void AddOptionPanel(BuildingUI& hud, BE::BuildStageRoot& stage, engine::Transform* root) {
    // The three buttons are placed relative to this panel. AnchorToNearestEdges handles the panel
    // and not its children, so they move together with it.
    engine::GameObject* panel = WindowBuilder::Rect("OptRoot", root, {0, -600}, {600, 140})->gameObject();
    auto* options = panel->AddComponent<BuildingOptRoot>();
    options->buildStageRoot = &stage;
    options->btnDel = WindowBuilder::TextButton("DelBtn", panel->transform(), {-200, 0}, {180, 120}, "Del");
    options->btnRot = WindowBuilder::TextButton("RotBtn", panel->transform(), {0, 0}, {180, 120}, "Rot");
    options->btnPush = WindowBuilder::TextButton("PushBtn", panel->transform(), {200, 0}, {180, 120}, "Push");
    // This is the push button's own image, kept so that the panel can change the button's look
    // without searching for it.
    options->pushImg = options->btnPush->GetComponent<engine::ui::Image>();
    // Starts hidden, since delete and push have no meaning before a brick is selected.
    panel->SetActive(false);
    hud.optRoot = panel;
}

// Keeps each HUD element at its distance from the nearest edges of the 1080x1920 layout, so that
// taller or wider screens show every element whole at the screen's sides and ends.
void AnchorToNearestEdges(engine::Transform* root) {
    // The reference resolution comes from the scaler on the HUD's root. Without a scaler there are
    // no known edges, and all elements keep their centre-based places.
    const auto* scaler = root->gameObject()->GetComponent<engine::ui::CanvasScaler>();
    if (!scaler) return;
    const engine::Vector2 half = scaler->referenceResolution * 0.5f;
    // Just the direct children are visited; anything nested follows its parent.
    for (engine::Transform* child : root->children()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        if (!rect) continue;
        engine::Vector2 at = rect->anchoredPosition();
        engine::Vector2 anchor(0.5f, 0.5f);
        for (int axis = 0; axis < 2; ++axis) {
            // An offset of exactly zero keeps that axis centred. FinishBtn at (0, 860) therefore
            // stays in the middle across and is tied to the top edge alone.
            if (at[axis] == 0.0f) continue;
            const float side = at[axis] < 0.0f ? -1.0f : 1.0f;
            anchor[axis] = side < 0.0f ? 0.0f : 1.0f;
            // The offset from the centre becomes an offset from the chosen edge. ExitBtn at (-400,
            // 860) with half sizes 540 and 960 gets the anchor (0, 1) and the position (140,
            // -100), which is the same spot on the reference layout.
            at[axis] -= side * half[axis];
        }
        // Equal minimum and maximum anchors pin the element to a point, so it keeps its size
        // instead of stretching with the screen.
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(at);
    }
}

template <class T>
using Fields = engine::SavedFieldList<T>;

// Pairs each saved name with its member. Click handlers are not among them, which is why Attach
// has to add them to the finished tree.
void HudFields(Fields<BuildingUI>& fields) {
    fields.Add("optRoot", &BuildingUI::optRoot).Add("tileRoot", &BuildingUI::tileRoot);
    fields.Add("finishBtn", &BuildingUI::finishBtn).Add("exitBtn", &BuildingUI::exitBtn);
    fields.Add("resetRotButton", &BuildingUI::resetRotButton).Add("testBtn", &BuildingUI::testBtn);
    fields.Add("cameraRoot1", &BuildingUI::cameraRoot1).Add("cameraRoot2", &BuildingUI::cameraRoot2);
    fields.Add("drawingRoot", &BuildingUI::drawingRoot).Add("effectRoot", &BuildingUI::effectRoot);
    fields.Add("tableRoot", &BuildingUI::tableRoot).Add("trayRoot", &BuildingUI::trayRoot);
    fields.Add("cameraController", &BuildingUI::cameraController).Add("rotateOnSwipe", &BuildingUI::rotateOnSwipe);
    fields.Add("sceneTown", &BuildingUI::sceneTown).Add("autoTxt", &BuildingUI::autoTxt);
    fields.Add("autoBtn", &BuildingUI::autoBtn).Add("autoFlyObj", &BuildingUI::autoFlyObj);
    fields.Add("autoFlyRoot", &BuildingUI::autoFlyRoot).Add("cdImg", &BuildingUI::cdImg);
}

void OptionFields(Fields<BuildingOptRoot>& fields) {
    fields.Add("btnDel", &BuildingOptRoot::btnDel).Add("btnRot", &BuildingOptRoot::btnRot);
    fields.Add("btnPush", &BuildingOptRoot::btnPush).Add("pushImg", &BuildingOptRoot::pushImg);
    fields.Add("buildStageRoot", &BuildingOptRoot::buildStageRoot);
}

void RotateFields(Fields<RotateObject>& fields) {
    fields.Add("target", &RotateObject::target).Add("rotateSpeed", &RotateObject::rotateSpeed);
    fields.Add("yMinLimit", &RotateObject::yMinLimit).Add("yMaxLimit", &RotateObject::yMaxLimit);
    fields.Add("sceneTown", &RotateObject::sceneTown);
}

void ControllerFields(Fields<CameraController>& fields) {
    fields.Add("target", &CameraController::target).Add("cameraTarget", &CameraController::cameraTarget);
    fields.Add("_rotateTime", &CameraController::_rotateTime).Add("zoomMax", &CameraController::zoomMax);
    fields.Add("zoomMin", &CameraController::zoomMin).Add("zoomCurrent", &CameraController::zoomCurrent);
    fields.Add("zoomSpeed", &CameraController::zoomSpeed).Add("sceneTown", &CameraController::sceneTown);
}

void AdapterFields(Fields<SceneAdapter>& fields) {
    fields.Add("MainCamera", &SceneAdapter::MainCamera).Add("sceneRoot", &SceneAdapter::sceneRoot);
    fields.Add("tileRoot", &SceneAdapter::tileRoot).Add("minAdapter", &SceneAdapter::minAdapter);
    fields.Add("maxAdapter", &SceneAdapter::maxAdapter).Add("minScale", &SceneAdapter::minScale);
    fields.Add("maxScale", &SceneAdapter::maxScale).Add("camList", &SceneAdapter::camList);
}

// The constant exists for its initialiser, which registers the types during static initialisation.
// The chain stops at the first registration that returns false, and the types after it are then
// left unregistered.
const bool kSavedTypesRegistered =
    engine::SavedComponents::Register<BuildingUI>("BE.BuildingUI", &HudFields) &&
    engine::SavedComponents::Register<BuildingOptRoot>("BE.BuildingOptRoot", &OptionFields) &&
    engine::SavedComponents::Register<RotateObject>("BE.RotateObject", &RotateFields) &&
    engine::SavedComponents::Register<CameraController>("BE.CameraController", &ControllerFields) &&
    engine::SavedComponents::Register<SceneAdapter>("SceneAdapter", &AdapterFields) &&
    engine::SavedComponents::Register<FPSUpdate>(
        "FPSUpdate", [](Fields<FPSUpdate>& fields) { fields.Add("updateInterval", &FPSUpdate::updateInterval); });

} // namespace

BuildingUI* BuildHud::AddTo(BE::BuildStageRoot& stage) {
    // With a null parent, the HUD, the scene adapter and the FPS counter become objects without a
    // parent.
    BuildingUI* hud = AddTree(stage, nullptr);
    Attach(*hud);
    return hud;
}

BuildingUI* BuildHud::AddTree(BE::BuildStageRoot& stage, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("BuildingUI", parent);
    WindowBuilder::MakeWindowRoot(*root, 0, false);
    auto* hud = root->AddComponent<BuildingUI>();
    hud->sceneTown = stage.sceneTown;
    // The link goes both ways: the HUD knows the town, and the town can call back to the HUD.
    if (stage.sceneTown) stage.sceneTown->buildingUI = hud;
    AddButtons(*hud, root->transform());
    AddAutoButton(*hud, root->transform());
    hud->drawingRoot = WindowBuilder::Rect("DrawingRoot", root->transform(), {-290, 560}, {420, 500});
    hud->effectRoot = WindowBuilder::Rect("EffectRoot", root->transform(), {0, 300}, {900, 300});
    AddOptionPanel(*hud, stage, root->transform());
    // Has to come after the last element is added to the root, because it handles the children
    // present at this moment. One added later would keep its centre anchor and drift from the
    // edges on other screen shapes.
    AnchorToNearestEdges(root->transform());
    if (stage.tilesRoot) hud->tileRoot = stage.tilesRoot->gameObject();

    hud->trayRoot = Pivot("TrayRoot", stage.iconRoot.get());
    hud->trayRoot->SetLocalPosition({0.0f, -0.45f, 0.0f});
    // If the stage has no camera root, the picture cameras hang under the stage and follow it when
    // AddTurntable moves it below the turntable.
    engine::Transform* pictures = stage.cameraRoot ? stage.cameraRoot.get() : stage.transform();
    // Both cameras look at nearly the same point from sides a quarter turn apart. From 16 units
    // away, a tilt of 28 degrees drops the view by about 8.5, so from a height of 9 it passes
    // roughly 0.5 above the parent's origin.
    hud->cameraRoot1 = PictureCamera("PictureCamera1", pictures, {0, 9, -16}, {28, 0, 0});
    hud->cameraRoot2 = PictureCamera("PictureCamera2", pictures, {16, 9, 0}, {28, -90, 0});
    // The second camera's object starts inactive, so the first view is the one in use at the
    // beginning.
    hud->cameraRoot2->gameObject()->SetActive(false);
    AddTurntable(stage, *hud);
    AddSceneAdapter(stage, parent);
    engine::GameObject::Create("FPSUpdate", parent)->AddComponent<FPSUpdate>();
    // The desk, the tray and the tops of the bricks face up: the scene's light shines down on them.
    if (auto* light = StagePart<engine::Light>(stage, "Light")) light->transform()->SetEulerAngles(kLightAngles);
    return hud;
}

void BuildHud::Attach(BuildingUI& hud) {
    // With no host running, the canvas is left without a camera, but the buttons below are still
    // wired.
    if (GameHost* host = GameHost::Get())
        if (auto* canvas = hud.GetComponent<engine::ui::Canvas>()) canvas->worldCamera = host->UICamera();
    for (const Click& click : kClicks) {
        engine::Transform* found = hud.transform()->Find(click.path);
        auto* button = found ? found->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
        // Run this once for each tree: a second run would add a second listener, and one press
        // would then make the call twice. The handler keeps a reference to the HUD, which must
        // live as long as its buttons, and a copy of the member pointer.
        if (button) button->onClick.AddListener([&hud, call = click.call] { (hud.*call)(); });
    }
}

} // namespace Game
