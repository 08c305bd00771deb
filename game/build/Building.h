#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SavedField.h"
#include "engine/math/Vector.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/build/BrickKind.h"
#include "game/build/Bricks.h"
#include "game/build/BuildGround.h"
#include "game/build/StageBrickInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {
class BuildingBox;
class BuildShine;
} // namespace Game

namespace BE {

// A brick object in one of its four roles (template brick, ghost target, loose brick, placed
// brick): its ids and asset parts, and for a loose brick the pointer follow, snap and landing.
class Building : public engine::MonoBehaviour {
public:
    static constexpr float kSnapShare = 0.3f;     // share of the remaining way covered each frame
    static constexpr float kLandDistance = 0.1f;  // snap distance that lands the brick
    static constexpr float kFallLimit = -1.0f;    // world height below which a loose brick comes back
    static constexpr float kDropTorque = 5000.0f; // torque of a dropped brick
    static constexpr float kTurnTime = 0.15f;     // turn to the ghost's angles in placing mode

    bool OnceLanded = true;
    bool Landed = false;
    std::string BricksID; // design id
    int matID = 0;
    engine::Ref<engine::GameObject> goCenter;   // holds the visible renderers
    engine::Ref<engine::GameObject> modelPoint; // grab and centre point
    engine::Ref<engine::GameObject> boxRoot;    // holds the contact boxes
    engine::Ref<engine::Animator> buildAnim;    // plays "correctpoint" on landing
    engine::Ref<engine::GameObject> pushEff;
    engine::Ref<engine::GameObject> correctEff;
    float moveSpeed = 0.3f;
    engine::Ref<engine::Material> stickerMat;
    bool Large = false;
    engine::Ref<Game::Bricks> bricks; // placeholder this brick was made from (authoring tools)
    engine::Vector2 tilePos{0.0f};    // town-builder kit: tile (column, row)
    engine::Vector2 tileSize{1.0f};   // town-builder kit: footprint in tiles
    int Type = 0;                     // town-builder kit: building type number
    int Level = 1;                    // drawing depth level; building level in the kit
    bool Landable = true;

    engine::Ref<BuildGround> ground;
    std::optional<Game::StageBrickInfo> buildData;
    std::vector<engine::Ref<Game::BuildingBox>> buildingBoxList;
    engine::Ref<Game::BuildShine> buildShine;
    int stageIndex = 0;
    engine::Vector3 targetPos{0.0f};
    bool isBuilding = false;
    bool isHeld = false;
    float outlineDelay = 0.0f;
    engine::Vector3 meshRestOffset{0.0f};
    bool IsAutoPush = false;
    float followProgress = 0.0f;
    engine::Ref<Building> buildingTarget;
    engine::Ref<Game::BuildingBox> targetBox;
    engine::Ref<Game::BuildingBox> myBox;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::MeshCollider> mc;
    float Height = 0.0f;
    engine::Vector3 baseScale{0.0f};
    engine::Vector3 buildDir{0.0f};
    bool isNoBase = false;

    // Binds the brick to its record (and its ids); a loose brick gets its solid collider, body, shine and relay.
    void Init(const Game::StageBrickInfo& record, bool loose);
    // Takes the record's pose, marks the brick placed and its contact boxes placed and off.
    void Copy(const Game::StageBrickInfo& record);
    // Starts the snap onto `target` (ignored while snapping or while the body is dynamic).
    void MoveToTarget(Building* target, bool autoPush);
    // While held, the pointer point the brick follows.
    void MovePos(const engine::Vector3& point);
    // Picks (held), drops (neither) or lands (landed) the brick.
    void Land(bool landed, bool held);
    // Enters or leaves placing mode.
    void SetBuilding(bool on);
    // True when the brick and every unplaced brick it touches lack a base direction.
    bool IsNoBase(std::vector<const Game::BuildingBox*>& visited) const;
    bool IsNoBase() const;
    // Takes the base direction from a placed box `placed` touching the own box `own`.
    void SetBuildingDir(Game::BuildingBox* placed, Game::BuildingBox* own);
    // Forgets the target when it is `target`.
    void ClearBuildingTarget(Building* target);
    void SetLandable(bool flag) { Landable = flag; }
    // True when every contact box touches nothing or a placed box.
    bool IsBaseBuilded() const;

    // Turns the brick to yaw = main camera yaw + angle + 45, rounded to a whole degree (ties to even).
    void SetEulerAngles(float angle);
    // The brick's axis that points most nearly at `target` (forward, back, right, left, down or up), logged.
    engine::Vector3 GetTargetDir(const engine::Vector3& target) const;
    // Mean of the collider mesh's vertices in world space; zero (logged) without a mesh.
    static engine::Vector3 GetMeshCentreWorld(const engine::MeshCollider& collider);

    // Its design id and material id as one value.
    Game::BrickKind Kind() const { return {BricksID, matID}; }
    // Takes the design id and material id of `kind`.
    void SetKind(const Game::BrickKind& kind);
    // Same design id and material id.
    bool SameKind(const Building& other) const { return Kind() == other.Kind(); }
    // A ghost accepts its brick once it has a base direction or was revealed without one.
    bool AcceptsBrick() const { return HasBuildDir() || isNoBase; }
    bool HasBuildDir() const { return buildDir != engine::Vector3(0.0f); }
    // The layer of loose bricks, registered on first use.
    static int BuildingLayer();
    // The layer of a ghost's mesh, which meets neither other ghosts nor loose bricks in the tray.
    static int GhostLayer();
    // The layer of the surfaces a held brick slides on, which loose bricks pass through.
    static int SurfaceLayer();
    // Renderers under the centre object (the visible brick).
    std::vector<engine::MeshRenderer*> CentreRenderers() const;
    void SetCentreRenderersEnabled(bool enabled) const;

    void Update() override;

    static void DeclareSavedFields(engine::SavedFieldList<Building>& fields) {
        fields.Add("OnceLanded", &Building::OnceLanded).Add("Landed", &Building::Landed);
        fields.Add("BricksID", &Building::BricksID).Add("matID", &Building::matID);
        fields.Add("goCenter", &Building::goCenter).Add("modelPoint", &Building::modelPoint);
        fields.Add("boxRoot", &Building::boxRoot).Add("buildAnim", &Building::buildAnim);
        fields.Add("pushEff", &Building::pushEff).Add("correctEff", &Building::correctEff);
        fields.Add("moveSpeed", &Building::moveSpeed).Add("stickerMat", &Building::stickerMat);
        fields.Add("Large", &Building::Large).Add("bricks", &Building::bricks);
    }

private:
    void InitLoose();
    void AppendSticker(engine::Material* sticker) const;
    void RestoreScale();
    void SnapStep();
    void FollowPointer();
    void UpdateOutlineDelay();
    SceneTown* Town() const;
    // Whether the brick lies in the tray's parent space beyond its walls (thrown out by a push).
    bool OutsideTray() const;
    // Puts the fallen or thrown-out brick back above the tray's middle, at rest.
    void ComeBack();
};

} // namespace BE
