/*
 * Runs the pick, drag, drop and landing of one brick at a time, kept in buildingSelected. While
 * the button is held, Update sends frames to PressFrame until a brick is picked, then to
 * DragFrame; letting go leads to Release, which drops a dragged brick that has no target. A brick
 * with a target stays held for BuildingLandUnselect, which lands it and through Push starts
 * LandingRoutine, the coroutine that may advance the stage. The kit buttons, Save and Load forward
 * to the installed SceneTownKit.
 */
#include "game/build/SceneTown.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/build/BuildShine.h"
#include "game/build/BuildSound.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingBox.h"
#include "game/build/MeshBox.h"
#include "game/build/SceneTownKit.h"
#include "game/sdk/QuzelNativeUtil.h"

namespace BE {

namespace {

std::vector<engine::RaycastHit> HitsThrough(const engine::Vector2& screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return engine::Physics::RaycastAll(camera->ScreenPointToRay(screen));
}

const std::string& TagOf(const engine::RaycastHit& hit) { return hit.collider->gameObject()->tag; }

} // namespace

void SceneTown::Awake() { NameAfterCurrentBuild(); }

void SceneTown::Start() { engine::Time::SetTimeScale(1.0f); }

void SceneTown::OnButtonGemShop() {
    if (SceneTownKit* kit = SceneTownKit::Installed()) kit->OnButtonGemShop();
}

void SceneTown::OnButtonShop() {
    if (SceneTownKit* kit = SceneTownKit::Installed()) kit->OnButtonShop();
}

void SceneTown::OnButtonHouse() {
    if (SceneTownKit* kit = SceneTownKit::Installed()) kit->OnButtonHouse();
}

void SceneTown::OnButtonOption() {
    if (SceneTownKit* kit = SceneTownKit::Installed()) kit->OnButtonOption();
}

void SceneTown::OnButtonAttack() {
    if (SceneTownKit* kit = SceneTownKit::Installed()) kit->OnButtonAttack();
}

void SceneTown::MessageBoxResult(int result) {
    if (SceneTownKit* kit = SceneTownKit::Installed()) kit->MessageBoxResult(result);
}

bool SceneTown::Save() {
    SceneTownKit* kit = SceneTownKit::Installed();
    return kit && kit->SaveLevel(*this);
}

bool SceneTown::Load() {
    SceneTownKit* kit = SceneTownKit::Installed();
    return kit && kit->LoadLevel(*this);
}

// The result points into hits, so the caller must keep that vector alive while using it. With a
// Building at 3, a Builded at 9 and a Ground at 12 the Builded hit wins; a Block at 20 would beat
// them all, since distance does not count for it. If only skipped tags are hit, the first hit
// comes back and FollowPoint refuses it.
const engine::RaycastHit* SceneTown::ChooseDragHit(const std::vector<engine::RaycastHit>& hits) {
    if (hits.empty()) return nullptr;
    const engine::RaycastHit* chosen = &hits.front();
    float best = kHitStart;
    for (const engine::RaycastHit& hit : hits) {
        const std::string& tag = TagOf(hit);
        if (tag == "Building" || tag == "Untagged") continue;
        if (tag == "Block") return &hit;
        if (hit.distance < best) {
            best = hit.distance;
            chosen = &hit;
        }
    }
    return chosen;
}

// A hit at (2, 1, 3) gives (1.8, 1.5, 3) on a Builded box, (1.8, 2, 3) on Ground and the point
// itself on a Block. When the result is false, follow is left as it was.
bool SceneTown::FollowPoint(const std::string& tag, const engine::Vector3& point, engine::Vector3& follow) {
    if (tag == "Block") {
        follow = point;
    } else if (tag == "Builded") {
        follow = point + engine::Vector3(-0.2f, 0.5f, 0.0f);
    } else if (tag == "Ground" || tag == "Terrain") {
        follow = point + engine::Vector3(-0.2f, 1.0f, 0.0f);
    } else {
        return false;
    }
    return true;
}

void SceneTown::Update() {
    // Such frames leave a running drag as it is, neither moved nor released; it goes on or ends at
    // the next frame that gets past here. A held pointer over the UI has the same effect.
    if (engine::Input::touchCount() > 1 || isAutoFly) return;
    if (engine::Input::GetMouseButton(0)) {
        if (engine::ui::EventSystem::current().IsPointerOverGameObject()) return;
        const engine::Vector2 pointer = engine::Input::mousePosition();
        if (isDragging)
            DragFrame(pointer);
        else
            PressFrame(pointer);
    } else if (isDragging) {
        Release();
    }
}

void SceneTown::DragFrame(const engine::Vector2& pointer) {
    // Set by any drag frame, whether or not the pointer moved, so Release skips its drop only when
    // the button went up before the first one.
    hasMoved = true;
    const auto hits = HitsThrough(pointer + engine::Vector2(0.0f, kRayLift));
    const engine::RaycastHit* hit = ChooseDragHit(hits);
    engine::Vector3 follow;
    if (hit && buildingSelected && FollowPoint(TagOf(*hit), hit->point, follow)) buildingSelected->MovePos(follow);
}

// Called on held frames until a brick is found, so a pointer pressed on empty space and then slid
// onto a loose brick still picks it up.
void SceneTown::PressFrame(const engine::Vector2& pointer) {
    hasMoved = false;
    for (const engine::RaycastHit& hit : HitsThrough(pointer)) {
        if (TagOf(hit) != "Building") continue;
        Building* brick = BuildingFromObject(*hit.collider->gameObject());
        if (!brick) continue;
        BuildingSelect(*brick);
        isDragging = true;
        return;
    }
}

void SceneTown::Release() {
    isDragging = false;
    if (!hasMoved) return;
    hasMoved = false;
    if (buildingSelected && !buildingSelected->buildingTarget) BuildingDelete();
}

void SceneTown::BuildingSelect(Building& brick) {
    if (buildingSelected) return;
    buildingSelected = &brick;
    brick.Land(false, true);
    if (brick.rb) brick.rb->isKinematic = true;
    const engine::Vector3 turn =
        brick.modelPoint ? brick.modelPoint->transform()->localEulerAngles() : engine::Vector3(0.0f);
    // The end angle comes from the model point, not from the brick's present turn: a model at y 30
    // sends the brick to y 120, and without a model point it goes to y 90.
    engine::tween::LocalRotate(brick.transform(), turn + engine::Vector3(0.0f, 90.0f, 0.0f), kPickTurnTime);
    if (buildStageRoot) buildStageRoot->ShowBuilding(brick);
    Game::BuildSound::Play("turnaround");
    pickedBrick = &brick;
    isDragging = true;
}

Building* SceneTown::BuildingFromObject(const engine::GameObject& object) const {
    const auto* relay = object.GetComponent<Game::MeshBox>();
    if (!relay || !relay->building) return nullptr;
    if (buildingSelected && buildingSelected->buildingTarget) return nullptr;
    return relay->building->Landed ? nullptr : relay->building.get();
}

void SceneTown::BuildingDelete() {
    if (!buildingSelected) return;
    if (buildStageRoot) buildStageRoot->HideBuilding();
    buildingSelected->Land(false, false);
    isDragging = false;
    hasMoved = false;
    buildingSelected = nullptr;
    pickedBrick = nullptr;
}

void SceneTown::BuildingLandUnselect() {
    if (!buildingSelected) return;
    if (buildStageRoot) buildStageRoot->HideBuilding();
    Building& brick = *buildingSelected;
    brick.Land(true, false);
    // isDragging keeps its value here. If the button is still down in a drag, Update goes on
    // choosing DragFrame, which moves nothing without a held brick, so the same press cannot pick
    // another one.
    buildingSelected = nullptr;
    pickedBrick = nullptr;
    if (ground && ground->trDecoRoot) brick.transform()->SetParent(ground->trDecoRoot.get(), true);
    // Comes last because LandingRoutine takes the brick's local position as its rest pose, and the
    // new parent above changes what that is measured from.
    Push(brick);
}

void SceneTown::Push(Building& brick) {
    const Building* target = brick.buildingTarget.get();
    const engine::Vector3 pushDir = target && target->HasBuildDir()
                                        ? target->transform()->TransformDirection(target->buildDir)
                                        : engine::Vector3(0.0f);
    StartCoroutine(LandingRoutine(&brick, pushDir));
}

engine::Routine SceneTown::LandingRoutine(engine::Ref<Building> brick, engine::Vector3 pushDir) {
    if (buildStageRoot) buildStageRoot->LandBuilding(*brick);
    brick->transform()->SetLocalScale(engine::Vector3(1.0f));
    if (brick->buildAnim) brick->buildAnim->Play("correctpoint");
    if (pushDir == engine::Vector3(0.0f)) {
        co_await engine::WaitForSeconds(kLandWait);
    } else {
        // A direction of (0, 1, 0) lifts the brick by 0.5; after a delay of 0.5 s it glides back
        // in 0.1 s. The sum is the 0.6 s of kBasedLandWait below, so these three times must change
        // together.
        const engine::Vector3 rest = brick->transform()->localPosition();
        brick->transform()->SetPosition(brick->transform()->position() + pushDir * kPushDistance);
        auto back = engine::tween::LocalMove(brick->transform(), rest, kPushTime);
        back->SetDelay(kPushDelay).SetEase(engine::tween::Ease::OutCubic);
        back->OnComplete([brick, rest] {
            if (brick) brick->transform()->SetLocalPosition(rest);
        });
        co_await engine::WaitForSeconds(kBasedLandWait);
        if (brick && brick->pushEff) {
            brick->pushEff->SetActive(false);
            brick->pushEff->SetActive(true);
        }
    }
    // The brick can be gone after a wait, hence this test and the one after the next wait.
    if (!brick) co_return;
    if (brick->buildShine) brick->buildShine->HideOutline();
    if (brick->buildAnim) brick->buildAnim->SetEnabled(false);
    if (engine::PlayerPrefs::GetInt("Vibrates", 1) == 1) Game::QuzelNativeUtil::HapticFeedbackShake(1, 0, 50);
    Game::BuildSound::Play(engine::Format("build_{0}", engine::Random::Range(0, kLandSounds)));
    co_await engine::WaitForSeconds(kCheckWait);
    if (!brick) co_return;
    for (const auto& box : brick->buildingBoxList) {
        if (!box) continue;
        // From here on a dragged brick treats these boxes as part of the model, and FollowPoint
        // lifts it over them. PressFrame passes them by, since it looks for the Building tag.
        box->gameObject()->tag = "Builded";
        box->gameObject()->SetActive(false);
        box->gameObject()->SetActive(true);
    }
    // OnFinishClick is tested last, so it is not called for a brick with IsAutoPush; when it
    // returns false the stage stays as it is.
    if (brick->IsAutoPush || !buildStageRoot || !buildStageRoot->OnFinishClick()) co_return;
    if (auto* hud = Hud()) hud->ShowStep();
    if (tilesRoot) tilesRoot->gameObject()->SetActive(false);
    if (auto* hud = Hud()) hud->FlipBook();
    co_await engine::WaitForSeconds(kFlipWait);
    if (buildStageRoot) buildStageRoot->NextStage();
    if (tilesRoot) tilesRoot->gameObject()->SetActive(true);
}

} // namespace BE
