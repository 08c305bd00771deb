/*
 * Carries one brick from the tray to its place in the model. A loose brick falls under physics,
 * follows the pointer while held, then flies onto a ghost; a brick that is not loose gets its
 * sticker at once and no physics. Init has to run first, because it stores the scale and mesh
 * offset that Land and SetBuilding restore later. MovePos and MoveToTarget only record where to
 * go, and Update does the moving, choosing its path by buildingTarget, outlineDelay, Landed and
 * isHeld. SnapStep ends the flight by calling the town's landing method.
 */
#include "game/build/Building.h"

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/build/BrickFactory.h"
#include "game/build/BuildShine.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingBox.h"
#include "game/build/MeshBox.h"
#include "game/build/SceneTown.h"

#include <algorithm>
#include <cmath>

namespace BE {

namespace {

constexpr float kRespawnHeight = 5.0f;
constexpr float kDropScatter = 2.0f;
const engine::Vector3 kWorldForward(0.0f, 0.0f, 1.0f); // a dropped brick spins about it
constexpr float kCorrectEffLift = 0.5f;
constexpr float kYawOffset = 45.0f;
constexpr float kFrontAngle = 30.0f;
constexpr float kBehindAngle = 150.0f;

template <class T>
T* GetOrAdd(engine::GameObject* object) {
    T* found = object->GetComponent<T>();
    return found ? found : object->AddComponent<T>();
}

} // namespace

int Building::BuildingLayer() { return engine::LayerMask::Register("Building"); }

int Building::GhostLayer() { return engine::LayerMask::Register("Ghost"); }

int Building::SurfaceLayer() { return engine::LayerMask::Register("Surface"); }

std::vector<engine::MeshRenderer*> Building::CentreRenderers() const {
    if (!goCenter) return {};
    return goCenter->GetComponentsInChildren<engine::MeshRenderer>(true);
}

void Building::SetCentreRenderersEnabled(bool enabled) const {
    for (engine::MeshRenderer* renderer : CentreRenderers()) renderer->SetEnabled(enabled);
}

// Adds the sticker as one more material on top of those each renderer has. Calling it twice would
// stack it twice, so a loose brick gets it only in Land and the others only in Init.
void Building::AppendSticker(engine::Material* sticker) const {
    if (!sticker) return;
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sharedMaterials.push_back(sticker);
}

void Building::RestoreScale() { transform()->SetLocalScale(Large ? baseScale * 0.5f : baseScale); }

SceneTown* Building::Town() const { return ground ? ground->sceneTown.get() : nullptr; }

void Building::SetKind(const Game::BrickKind& kind) {
    BricksID = kind.designId;
    matID = kind.matId;
}

void Building::Init(const Game::StageBrickInfo& record, bool loose) {
    buildData = record;
    SetKind(record.Kind());
    stageIndex = record.stepId;
    // Taken as the unscaled reference for RestoreScale, so Init must run before anything resizes
    // the brick. With Large set, a base scale of 1 is restored as 0.5.
    baseScale = transform()->localScale();
    buildingBoxList.clear();
    for (Game::BuildingBox* box : gameObject()->GetComponentsInChildren<Game::BuildingBox>(true)) {
        box->Init(this);
        buildingBoxList.push_back(box);
        // Height only grows here: a value set earlier acts as a minimum, and the tallest box wins.
        if (box->box) Height = std::max(Height, box->box->size.y);
    }
    mc = gameObject()->GetComponentInChildren<engine::MeshCollider>(true);
    if (!mc) engine::Debug::LogError("No MeshCollider " + gameObject()->name);
    if (loose)
        InitLoose();
    else if (record.stickerMat)
        AppendSticker(record.stickerMat.get());
}

void Building::InitLoose() {
    if (mc) {
        mc->isTrigger = false;
        mc->gameObject()->tag = "Building";
        GetOrAdd<Game::MeshBox>(mc->gameObject());
        // The resting place of the mesh's parent. Land shifts that parent while the brick is held
        // and needs this value to put it back.
        meshRestOffset = mc->transform()->parent()->localPosition();
    }
    Game::BrickFactory::SetRendererLayer(*gameObject(), BuildingLayer());
    // Contact boxes matter once the brick is placed; the landing switches them on again.
    for (const auto& box : buildingBoxList)
        if (box) box->gameObject()->SetActive(false);
    rb = GetOrAdd<engine::Rigidbody>(gameObject());
    rb->isKinematic = false;
    rb->useGravity = true;
    rb->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousSpeculative;
    buildShine = GetOrAdd<Game::BuildShine>(gameObject());
    if (buildAnim) buildAnim->SetEnabled(true);
    SetEnabled(true);
    if (!modelPoint) return;
    const engine::Vector3 point = modelPoint->transform()->localPosition();
    if (pushEff) pushEff->transform()->SetLocalPosition(point);
    if (correctEff) correctEff->transform()->SetLocalPosition(point + engine::Vector3(0.0f, kCorrectEffLift, 0.0f));
}

// Puts the brick straight into its finished pose from the record, with no flight. The boxes get
// the tag of placed ones and their components are switched off, while their objects stay as they
// are.
void Building::Copy(const Game::StageBrickInfo& record) {
    transform()->SetLocalEulerAngles(record.localEuler);
    if (record.brickObject) transform()->SetLocalPosition(record.brickObject->transform()->localPosition());
    Landed = true;
    for (const auto& box : buildingBoxList) {
        if (!box) continue;
        box->gameObject()->tag = "Builded";
        box->SetEnabled(false);
    }
}

void Building::MoveToTarget(Building* target, bool autoPush) {
    // Refuses a second target while one is set, and a brick whose body still moves under physics,
    // since the simulation and SnapStep would both write its position.
    if (!target || buildingTarget || IsAutoPush || (rb && !rb->isKinematic)) return;
    // The turn started by SetBuilding may still be running and would work against the flight.
    engine::tween::Kill(transform());
    buildingTarget = target;
    // Any positive value makes Update run UpdateOutlineDelay before the first SnapStep. With a
    // frame of 0.016 s the delay drops to -0.015 at once, so the flight starts on the following
    // Update.
    outlineDelay = 0.001f;
    IsAutoPush = autoPush;
    // Kept on this brick until Land appends it, so the sticker appears only on landing.
    stickerMat = target->buildData && target->buildData->stickerMat ? target->buildData->stickerMat.get() : nullptr;
    if (target->mc) target->mc->SetEnabled(false);
}

void Building::MovePos(const engine::Vector3& point) {
    if (isHeld) targetPos = point;
}

// Handles three cases: landed for good, picked up (held), or let go (neither). Landing disables
// the component, which stops Update, and removes the body; letting go turns physics back on and
// restores the scale.
void Building::Land(bool landed, bool held) {
    Landed = landed;
    isHeld = held;
    if (landed) {
        OnceLanded = true;
        SetEnabled(false);
        if (rb) engine::Object::DestroyImmediate(rb.get());
        AppendSticker(stickerMat.get());
    }
    engine::Transform* meshParent = mc ? mc->transform()->parent() : nullptr;
    if (meshParent) {
        if (held) {
            const engine::Vector3 grab = modelPoint ? modelPoint->transform()->localPosition() : engine::Vector3(0.0f);
            // Moves the mesh back by the model point's offset, so the brick hangs from that point
            // and not from its root. The shift is relative to the current position, so a second
            // pick-up without a release between would add to it.
            meshParent->SetLocalPosition(meshParent->localPosition() - grab);
            followProgress = 0.0f;
        } else {
            meshParent->SetLocalPosition(meshRestOffset);
        }
    }
    if (landed) return;
    // A held brick passes through the loose ones: lifted out of the pile, it flings none of them.
    if (mc) mc->isTrigger = held || isBuilding;
    if (held) return;
    if (rb) rb->isKinematic = false;
    RestoreScale();
    // Let go over the model: the brick is dropped back in from above at a random spot, x and z
    // each between -2 and 2.
    if (isBuilding)
        transform()->SetLocalPosition({engine::Random::Range(-kDropScatter, kDropScatter), kRespawnHeight,
                                       engine::Random::Range(-kDropScatter, kDropScatter)});
    const float sign = engine::Random::Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
    if (rb) rb->AddTorque(kWorldForward * (sign * kDropTorque));
}

// Switches a held brick between its tray look and its look over the model. Once a flight target is
// set the call is ignored, so scale and layer stay put during the flight.
void Building::SetBuilding(bool on) {
    if (on == isBuilding || buildingTarget) return;
    isBuilding = on;
    if (!on) {
        if (mc) mc->isTrigger = isHeld;
        RestoreScale();
        Game::BrickFactory::SetRendererLayer(*gameObject(), BuildingLayer());
        return;
    }
    if (!isHeld) return;
    if (mc) mc->isTrigger = true;
    Game::BrickFactory::SetRendererLayer(*gameObject(), engine::LayerMask::NameToLayer("Default"));
    if (ground && ground->trDecoRoot) transform()->SetLocalScale(ground->trDecoRoot->lossyScale());
    SceneTown* town = Town();
    engine::Vector3 angles;
    if (town && town->buildStageRoot && town->buildStageRoot->GetBuildingAngle(*this, angles)) {
        const engine::Vector3 parentAngles =
            transform()->parent() ? transform()->parent()->eulerAngles() : engine::Vector3(0.0f);
        // The ghost's angles are in world space but the tween wants local ones, so the parent's
        // are taken off: a ghost at yaw 90 under a parent at yaw 30 gives 60.
        engine::tween::LocalRotate(transform(), angles - parentAngles, kTurnTime);
    }
}

// A brick with a build direction has a base. Otherwise every box must report none, so a brick
// without boxes counts as having no base. All boxes share the visited list, so a later box sees
// what earlier ones added.
bool Building::IsNoBase(std::vector<const Game::BuildingBox*>& visited) const {
    if (HasBuildDir()) return false;
    return std::all_of(buildingBoxList.begin(), buildingBoxList.end(),
                       [&visited](const auto& box) { return !box || box->IsNoBase(visited); });
}

bool Building::IsNoBase() const {
    std::vector<const Game::BuildingBox*> visited;
    return IsNoBase(visited);
}

bool Building::IsBaseBuilded() const {
    return std::all_of(buildingBoxList.begin(), buildingBoxList.end(),
                       [](const auto& box) { return !box || box->IsBaseBuilded(); });
}

// Called for each touching pair of boxes; keeps the best placed box and the own box nearest to
// that brick, then derives buildDir from the two.
void Building::SetBuildingDir(Game::BuildingBox* placed, Game::BuildingBox* own) {
    if (!placed || !own) return;
    const engine::Vector3 point = modelPoint ? modelPoint->transform()->position() : transform()->position();
    const engine::Vector3 placedAt = placed->transform()->position();
    if (targetBox) {
        const engine::Vector3 currentAt = targetBox->transform()->position();
        // A box that is higher than both the current choice and the brick's point loses even when
        // it is nearer. With the point at y 1 and the current box at 0.5, a new box at 1.2 is
        // refused.
        if (placedAt.y > currentAt.y && placedAt.y > point.y) return;
        if (glm::distance(placedAt, point) > glm::distance(currentAt, point)) return;
    }
    targetBox = placed;
    const Building* placedBrick = placed->building.get();
    const engine::Vector3 reference =
        placedBrick && placedBrick->modelPoint ? placedBrick->modelPoint->transform()->position() : placedAt;
    if (!myBox || glm::distance(own->transform()->position(), reference) <
                      glm::distance(myBox->transform()->position(), reference))
        myBox = own;
    const engine::Vector3 direction = targetBox->IsNoDir ? myBox->transform()->up() : -targetBox->transform()->up();
    // Stored in the brick's own space, so the direction turns along with the brick.
    buildDir = transform()->InverseTransformDirection(direction);
}

void Building::SetEulerAngles(float angle) {
    const engine::Camera* camera = engine::Camera::main();
    const float cameraYaw = camera ? camera->transform()->eulerAngles().y : 0.0f;
    // Rounds to whole degrees and clears pitch and roll: camera yaw 30.4 with angle 90 gives
    // 165.4, set as 165.
    transform()->SetLocalEulerAngles({0.0f, std::nearbyint(cameraYaw + angle + kYawOffset), 0.0f});
}

engine::Vector3 Building::GetTargetDir(const engine::Vector3& target) const {
    const engine::Vector3 forward = transform()->forward();
    const engine::Vector3 right = transform()->right();
    const engine::Vector3 up = transform()->up();
    const engine::Vector3 toTarget = glm::normalize(target - transform()->position());
    // Rounding can push the dot product slightly past 1, where acos gives NaN; the clamp prevents
    // that.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(toTarget, forward), -1.0f, 1.0f)));
    const engine::Vector3 side = glm::cross(forward, toTarget);
    auto answer = [](const char* message, const engine::Vector3& axis) {
        engine::Debug::Log(message);
        return axis;
    };
    // The angle from forward picks the axis: under 30 forward, over 150 backward, from 30 to below
    // 90 right or left, and from 90 to 150 up or down.
    if (angle < kFrontAngle) return answer("Target is in front of the object.", forward);
    if (angle > kBehindAngle) return answer("Target is behind the object.", -forward);
    if (angle < 90.0f)
        return side.y > 0.0f ? answer("Target is on the right side of the object.", right)
                             : answer("Target is on the left side of the object.", -right);
    return glm::dot(side, right) > 0.0f ? answer("Target is below the object.", -up)
                                        : answer("Target is above the object.", up);
}

// Averages the vertices, which is not the middle of the bounds: x values 0, 0 and 3 give 1, not
// 1.5. A missing or empty mesh yields the world origin.
engine::Vector3 Building::GetMeshCentreWorld(const engine::MeshCollider& collider) {
    const engine::Mesh* mesh = collider.sharedMesh.get();
    if (!mesh || mesh->vertices().empty()) {
        engine::Debug::Log("The MeshCollider does not have a Mesh assigned.");
        return engine::Vector3(0.0f);
    }
    engine::Vector3 sum(0.0f);
    for (const engine::Vector3& vertex : mesh->vertices()) sum += collider.transform()->TransformPoint(vertex);
    return sum / static_cast<float>(mesh->vertices().size());
}

void Building::ClearBuildingTarget(Building* target) {
    // Clears only a matching target, so a brick already flying to another ghost keeps it.
    if (buildingTarget.get() == target) buildingTarget = nullptr;
}

void Building::UpdateOutlineDelay() {
    outlineDelay -= engine::Time::deltaTime();
    if (outlineDelay > 0.0f) return;
    if (buildShine) buildShine->ShowOutline();
    for (const auto& box : buildingTarget->buildingBoxList)
        if (box && box->box) box->box->SetEnabled(false);
}

void Building::SnapStep() {
    const engine::Vector3 point = buildingTarget->modelPoint ? buildingTarget->modelPoint->transform()->position()
                                                             : buildingTarget->transform()->position();
    const engine::Vector3 position = transform()->position();
    // Each step covers a fixed share of the remaining gap, so the gap shrinks without closing by
    // itself; this distance ends the flight. The approach aims at the target's model point, but
    // the final pose is copied from its root.
    if (glm::distance(position, point) <= kLandDistance) {
        transform()->SetPosition(buildingTarget->transform()->position());
        transform()->SetRotation(buildingTarget->transform()->rotation());
        if (SceneTown* town = Town()) town->BuildingLandUnselect();
        return;
    }
    transform()->SetPosition(position + (point - position) * kSnapShare);
}

void Building::FollowPointer() {
    // Counts the time since the pick-up, which Land sets to 0, so the brick starts slowly and then
    // catches up. After 0.25 s, if moveSpeed allows it, each Update covers a quarter of the gap.
    if (followProgress < moveSpeed) followProgress += engine::Time::deltaTime();
    const float t = std::clamp(followProgress, 0.0f, 1.0f);
    const engine::Vector3 position = transform()->position();
    transform()->SetPosition(position + (targetPos - position) * t);
}

void Building::Update() {
    if (buildingTarget) {
        if (outlineDelay > 0.0f) {
            UpdateOutlineDelay();
        } else if (!Landed) {
            SnapStep();
            return;
        }
    }
    if (isHeld) { // held or flown in: never thrown back as a fallen brick
        // A zero targetPos means no point has been given yet; following it would pull the brick to
        // the world origin.
        if (targetPos != engine::Vector3(0.0f)) FollowPointer();
        return;
    }
    if (transform()->position().y < kFallLimit || OutsideTray()) ComeBack();
}

bool Building::OutsideTray() const {
    SceneTown* town = Town();
    const BuildStageRoot* stage = town ? town->buildStageRoot.get() : nullptr;
    // Only bricks lying directly under the tray root are checked, and a zero half size means the
    // tray has no walls.
    if (!stage || stage->trayHalfSize == engine::Vector2(0.0f) || transform()->parent() != stage->iconRoot.get())
        return false;
    const engine::Vector3 at = transform()->localPosition();
    // The y of trayHalfSize holds the z extent. With half sizes 3 and 2, a brick at x 1, z 2.5 is
    // outside; one exactly on the limit is inside.
    return std::abs(at.x) > stage->trayHalfSize.x || std::abs(at.z) > stage->trayHalfSize.y;
}

void Building::ComeBack() {
    transform()->SetLocalPosition({0.0f, kRespawnHeight, 0.0f});
    if (!rb) return;
    // Without this the brick would keep its falling speed and spin after being put back above the
    // tray.
    rb->SetVelocity(engine::Vector3(0.0f));
    rb->SetAngularVelocity(engine::Vector3(0.0f));
}

} // namespace BE
