/*
 * Runs the building of one model part, from loading its template to reporting its end. Init splits
 * the template into finished, current and later parts, rebuilds what is already built, then
 * NextStage makes hidden ghosts of the current step's bricks and turns the model to it. Loose
 * bricks are dropped a group of steps at a time. Landing one removes its ghost, and when
 * pendingTargets is empty the step may be finished. curStep is the step being built, shownStep the
 * one on view, and stepCount the last step of the current group.
 */
#include "game/build/BuildStageRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsMgr.h"
#include "game/build/BrickFactory.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildSound.h"
#include "game/build/BuildingBox.h"
#include "game/build/FinishCamera.h"
#include "game/build/GroupRoot.h"
#include "game/build/IBuildingHud.h"
#include "game/build/IRotateObject.h"
#include "game/build/MeshBox.h"
#include "game/build/SceneTown.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GameHost.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/TaskEventType.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIObject.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/tasks/TaskMgr.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace BE {

namespace {

// Added to a dropped brick's local height, so that it falls onto the tray; big bricks start lower
// and get no spin.
constexpr float kSmallDropHeight = 6.0f;
constexpr float kBigDropHeight = 3.0f;
constexpr float kSmallTorque = 1000.0f;
constexpr std::size_t kMaxBakedMaterials = 2; // a placed brick with more (stickers) keeps its renderer
// For each hint, the guide that must still be unfinished and the dialogue that is then shown; see
// the end of DropBricksRoutine.
constexpr int kIntroGuide = 2;
constexpr int kIntroDialogue = 2;
constexpr int kTipsGuide = 18;
constexpr int kTipsDialogue = 13;

// Gives 0 without a store, so StartGroup then acts as it does for a player who has finished no
// part.
int Stat(Game::StatKey key) {
    Game::UserDataManager* store = Game::UserDataManager::Instance();
    return store ? store->GetStatInt(key, 0, false, Game::StoreCategory::Statistics) : 0;
}

Game::IBuildingHud* Hud(const SceneTown* town) { return town ? town->Hud() : nullptr; }

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& list) {
    // Entries whose object is already gone are skipped, and the list is emptied afterwards so that
    // it keeps no dead references.
    for (const auto& item : list)
        if (item) Game::ResourceMgr::DestroyTracked(item->gameObject());
    list.clear();
}

engine::MeshBaker* AddBaker(engine::Transform* parent, const char* name, const char* layer) {
    engine::GameObject* holder = engine::GameObject::Create(name, parent);
    holder->layer = engine::LayerMask::NameToLayer(layer);
    return holder->AddComponent<engine::MeshBaker>();
}

// Queues the object of every mesh renderer under `root` that draws at most `maxMaterials` materials.
void QueueRenderers(engine::GameObject& root, std::size_t maxMaterials,
                    std::vector<engine::Ref<engine::GameObject>>& queue) {
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (renderer->sharedMaterials.size() <= maxMaterials) queue.emplace_back(renderer->gameObject());
}

// Moves `mover` to where `goal` is on each frame (not where it was at the start), linearly.
void FlyTracking(engine::Transform& mover, engine::Transform& goal, float duration) {
    // The start is fixed while the goal is read anew on each step. From 0 towards a goal that has
    // moved from 10 to 12, the mover is at 6 when t is 0.5. The references guard against either
    // object being destroyed in flight.
    const engine::Vector3 from = mover.position();
    const engine::Ref<engine::Transform> moving = &mover, tracked = &goal;
    engine::tween::To<float>([] { return 0.0f; },
                             [moving, tracked, from](const float& t) {
                                 if (moving && tracked) moving->SetPosition(glm::mix(from, tracked->position(), t));
                             },
                             1.0f, duration)
        ->SetEase(engine::tween::Ease::Linear)
        .SetTarget(&mover);
}

} // namespace

// Returns the index of the last step in the group that begins at `start`, taking steps until their
// weights reach the limit. groupEndBefore must be start - 1 for the result to be an index. Weights
// 3, 4, 5 with limit 7, start 0 and -1 before: 3 is too little, 3 + 4 reaches 7, so the group ends
// at step 1. A step heavier than the limit still forms a group, and the last group may stay below
// it.
int BuildStageRoot::GroupEnd(const std::vector<int>& weights, int start, int groupEndBefore, int limit) {
    int end = groupEndBefore;
    int sum = 0;
    for (int i = start; i < static_cast<int>(weights.size());) {
        ++end;
        sum += weights[static_cast<std::size_t>(i)];
        ++i;
        if (sum >= limit) break;
    }
    return end;
}

// Fixed groups for a player's first part: step 1, step 2, steps 3 to 4, then steps 5 to 6. The
// other starts give -1, which leaves the end found by weight in place.
int BuildStageRoot::TutorialGroupEnd(int start) {
    switch (start) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 5:
        return 6;
    default:
        return -1;
    }
}

// Bakers assigned beforehand are kept. The bag is made once here and left inactive until a group
// opens it.
void BuildStageRoot::Awake() {
    if (!buildingbaker) buildingbaker = AddBaker(transform(), "BuildingBaker", "Default");
    if (!buildedStagebaker) buildedStagebaker = AddBaker(transform(), "BuildedStageBaker", "UI");
    Game::ResourceMgr* resources = Game::ResourceMgr::Instance();
    engine::GameObject* bagObject =
        resources && packsRoot ? resources->InstantiateUnder(kBagPath, packsRoot.get()) : nullptr;
    if (!bagObject) return;
    bag = bagObject->GetComponent<Game::PackObject>();
    // The bag aims at the same root under which DropBrick puts the loose bricks.
    if (bag) bag->target = iconRoot;
    bagObject->SetActive(false);
}

bool BuildStageRoot::InBuildScene() const {
    Game::SceneLoadMgr* scenes = Game::SceneLoadMgr::Instance();
    return scenes && dynamic_cast<Game::BuildSceneState*>(scenes->CurrentLogic());
}

int BuildStageRoot::ModelId() const { return modelRow ? modelRow->id : 0; }

// The order matters: PrepareGroups finds the current part that PrepareSteps reads, and
// LowerToTemplate measures bricks that exist only once the steps are initialised. InitStage comes
// last because it starts the play at once.
void BuildStageRoot::Init() {
    // The start's held writes (its energy) land now, with the resume record written below.
    struct ReleaseHeldWrites {
        // A destructor, so that the early returns below release the writes as well.
        ~ReleaseHeldWrites() {
            if (auto* store = Game::UserDataManager::Instance()) store->ReleaseHeld();
        }
    } releaseHeld;
    Game::SceneLoadMgr* scenes = Game::SceneLoadMgr::Instance();
    auto* logic = scenes ? dynamic_cast<Game::BuildSceneState*>(scenes->CurrentLogic()) : nullptr;
    if (!logic) return;
    Game::TableMgr* tables = Game::TableMgr::Instance();
    modelRow = tables ? tables->modelTable.GetItemByID(logic->modelId) : nullptr;
    if (!modelRow) return;
    Game::StageData* stageData =
        Game::PlayerAccess::Player() ? Game::PlayerAccess::Player()->GetStageData(logic->modelId) : nullptr;
    if (!stageData) {
        engine::Debug::LogWarning("no stage record for model " + std::to_string(logic->modelId));
        return;
    }
    if (auto* packages = Game::ResPackageMgr::Instance()) packages->UseModelPackage(logic->modelId);
    if (!LoadTemplate(logic->modelId)) return;
    // The record's stageID is one behind the part to build: a stored 2 means that part 3 is built
    // now.
    curPart = stageData->stageID + 1;
    // A record with waves is a part left midway: maxWaves restores the group's last step and
    // finishWaves the step to go on with.
    if (stageData->maxWaves > 0) {
        isResumed = true;
        stepCount = stageData->maxWaves;
        curStep = stageData->finishWaves;
    }
    engine::Debug::Log("Init ");
    PrepareGroups();
    if (curPartRoot) curPartRoot->stageCamera = stageCamera;
    PrepareSteps();
    LowerToTemplate();
    // A later part of a group has no base step of its own and begins at step 0. PrepareGroups has
    // to run before this, since it decides isGroupFirstPart.
    if (!isGroupFirstPart && !isResumed) curStep = 0;
    // The exit button is hidden until the player has finished at least two stages.
    if (Game::PlayerAccess::Player() && Game::PlayerAccess::Player()->CountFinishedStages() <= 1)
        if (auto* hud = Hud(sceneTown.get())) hud->SetExitButtonVisible(false);
    InitStage();
    // Saved after InitStage, because starting a group there can change stepCount.
    if (Game::PlayerAccess::Player()) Game::PlayerAccess::Player()->SaveStageRecord(curStep, stepCount);
    if (auto* analytics = Game::AnalyticsReports::Get()) {
        const int openSets =
            Game::PlayerAccess::Data() ? static_cast<int>(Game::PlayerAccess::Data()->openSets.size()) : 0;
        analytics->ReportEvent("brick_gameplaying_start", {{"model", std::to_string(ModelId())},
                                                           {"series", std::to_string(modelRow->theme)},
                                                           {"num_set", std::to_string(Stat(Game::StatKey::SetEnd))},
                                                           {"num_openset", std::to_string(openSets)}});
    }
}

bool BuildStageRoot::LoadTemplate(int modelId) {
    Game::ResourceMgr* resources = Game::ResourceMgr::Instance();
    engine::GameObject* instance = resources ? resources->InstantiateUnder(modelRow->model, transform()) : nullptr;
    if (!instance) {
        engine::Debug::LogWarning("no template for model " + std::to_string(modelId));
        return false;
    }
    modelTemplate = instance;
    // Multiplies the scale that the template already has, so a template scaled to 2 with scaleMap
    // 0.5 ends at 1.
    instance->transform()->SetLocalScale(instance->transform()->localScale() * modelRow->scaleMap);
    modelSet = instance->GetComponentInChildren<Game::ModelSet>(true);
    return true;
}

// Leaves just the group with the current part active. For parts 3, 4 and 5 with curPart 4, the
// steps of part 3 go to doneSteps, part 4 becomes curPartRoot and part 5 is hidden.
void BuildStageRoot::PrepareGroups() {
    for (Game::GroupRoot* group : modelTemplate->GetComponentsInChildren<Game::GroupRoot>(true)) {
        if (group->isSkip) {
            group->gameObject()->SetActive(false);
            continue;
        }
        const auto parts = group->gameObject()->GetComponentsInChildren<Game::StageRoot>(true);
        const bool holdsCurrent = std::any_of(parts.begin(), parts.end(),
                                              [this](const Game::StageRoot* part) { return part->stageID == curPart; });
        group->gameObject()->SetActive(holdsCurrent);
        if (!holdsCurrent) continue;
        for (Game::StageRoot* part : parts) {
            if (part->stageID == curPart) {
                curPartRoot = part;
            } else if (part->stageID < curPart) {
                // An earlier part in the same group means that the base is already built, so step
                // 0 of this part is real work.
                isGroupFirstPart = false;
                int index = 0;
                for (BuildStage* step : part->gameObject()->GetComponentsInChildren<BuildStage>(true)) {
                    // Step numbers start again at 0 in each part. Init must come before InitData,
                    // which records the bricks that Init has just placed.
                    step->Init(index++);
                    step->InitData();
                    doneSteps.push_back(step);
                }
            } else {
                part->gameObject()->SetActive(false);
            }
        }
    }
}

// Fills buildStageList in hierarchy order, and that order is the build order: curStep and
// stepCount are indices into this list.
void BuildStageRoot::PrepareSteps() {
    if (!curPartRoot) return;
    int index = 0;
    for (BuildStage* step : curPartRoot->gameObject()->GetComponentsInChildren<BuildStage>(true)) {
        step->Init(index++);
        buildStageList.push_back(step);
    }
    for (std::size_t i = 0; i < buildStageList.size(); ++i) {
        BuildStage* step = buildStageList[i].get();
        step->InitData();
        partBrickCount += step->BrickCount();
        // Counts the bricks behind a resumed step as placed: with curStep 4, those of steps 1, 2
        // and 3.
        if (i >= 1 && static_cast<int>(i) < curStep) finishTilesCount += step->BrickCount();
    }
}

// Inactive bricks are left out, so hidden parts do not count. A lowestBrickY of 2 moves the
// scene's input object down by 3; a negative one is raised to 0 and moves it down by 1.
void BuildStageRoot::LowerToTemplate() {
    for (Building* brick : modelTemplate->GetComponentsInChildren<Building>(false))
        lowestBrickY = std::min(lowestBrickY, brick->transform()->localPosition().y);
    lowestBrickY = std::max(lowestBrickY, 0.0f);
    if (!sceneTown) return;
    engine::Transform* input = sceneTown->transform();
    input->SetLocalPosition(input->localPosition() - engine::Vector3(0.0f, lowestBrickY + 1.0f, 0.0f));
}

// Shared by rebuilt bricks, ghosts and loose bricks. It returns null without a table row or an
// instance, and the object may lack a Building, so callers check for both.
engine::GameObject* BuildStageRoot::MakeBrick(const Game::StageBrickInfo& record, engine::Transform* parent) const {
    const Game::Bricks_TableItem* row = Game::BrickFactory::FindBrick(record.designID);
    if (!row) return nullptr;
    engine::GameObject* object = Game::BrickFactory::Instantiate(*row, parent);
    if (!object) return nullptr;
    if (auto* brick = object->GetComponent<Building>()) brick->ground = sceneTown ? sceneTown->ground : nullptr;
    return object;
}

// Puts a finished step's bricks back under the model root from its records, as still scenery: the
// Building and its animation are disabled and the body is removed.
void BuildStageRoot::RebuildStep(const BuildStage& step) {
    for (const Game::StageBrickInfo& record : step.buildDataList) {
        engine::GameObject* object = MakeBrick(record, modelRoot.get());
        auto* brick = object ? object->GetComponent<Building>() : nullptr;
        if (!brick) continue;
        brick->Init(record, false);
        brick->Copy(record);
        if (brick->buildAnim) brick->buildAnim->SetEnabled(false);
        brick->SetEnabled(false);
        if (auto* body = object->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
        if (!Game::BrickFactory::ApplyMaterial(*object, record.matID)) continue;
        engine::MeshRenderer* renderer = Game::BrickFactory::FirstRenderer(*object);
        if (!renderer) continue;
        renderer->gameObject()->tag = "Builded";
        // A renderer with several materials stays out of the bake and goes on drawing itself.
        if (renderer->sharedMaterials.size() == 1) brickBakeQueue.emplace_back(renderer->gameObject());
    }
}

// A rebuilt step was never opened: its template bricks shrink as an opened step's do, so that the
// placed bricks rebuilt over them hide them instead of sharing their faces.
void BuildStageRoot::CloseRebuilt(BuildStage& step) {
    step.Close();
    for (const Game::StageBrickInfo& record : step.buildDataList)
        if (record.brickObject) record.brickObject->transform()->SetLocalScale(engine::Vector3(BuildStage::kOpenScale));
}

// No limit on materials is needed, since a step is queued after Close has put one material in
// every slot.
void BuildStageRoot::QueueStep(BuildStage& step) {
    QueueRenderers(*step.gameObject(), std::numeric_limits<std::size_t>::max(), stepBakeQueue);
}

// Combines each queue holding at least `atLeast` objects: placed bricks under the model root, closed
// steps under the model set, so that both turn with what they stand for.
void BuildStageRoot::BakeQueues(std::size_t atLeast) {
    // A baker or parent that is not there leaves its queue as it is. The check for an empty queue
    // matters when atLeast is 0.
    const auto bake = [atLeast](engine::MeshBaker* baker, auto& queue, engine::Transform* parent) {
        if (baker && parent && !queue.empty() && queue.size() >= atLeast) baker->BakeQueue(queue, parent);
    };
    bake(buildingbaker.get(), brickBakeQueue, modelRoot.get());
    bake(buildedStagebaker.get(), stepBakeQueue, modelSet ? modelSet->transform() : nullptr);
}

void BuildStageRoot::InitStage() {
    engine::Debug::Log("InitStage ");
    const float tile = modelRow->scaleTile;
    // Mirrored in x, with the same scale that DropBrick gives the loose bricks.
    if (groundRoot) groundRoot->SetLocalScale({-tile, tile, tile});
    std::vector<BuildStage*> rebuilt;
    for (const auto& step : doneSteps)
        if (step) rebuilt.push_back(step.get());
    // Steps before curStep were built in an earlier session or form the group's base, so they are
    // treated like the steps of earlier parts.
    for (int i = 0; i < curStep && i < static_cast<int>(buildStageList.size()); ++i)
        rebuilt.push_back(buildStageList[static_cast<std::size_t>(i)].get());
    for (BuildStage* step : rebuilt) {
        RebuildStep(*step);
        CloseRebuilt(*step);
        QueueStep(*step);
    }
    // A minimum of 1 bakes whatever was rebuilt, however little it is.
    BakeQueues(1);
    // StartStage opens no new group while curStep is within the restored stepCount, so the bricks
    // of a resumed group have to be dropped from here.
    if (isResumed) CreatePack();
    NextStage();
}

// Starts the step at curStep without advancing it; OnFinishClick does that. Nothing happens while
// the object is inactive or the part has no steps.
void BuildStageRoot::NextStage() {
    engine::Debug::Log("NextStage ");
    if (!gameObject()->activeInHierarchy() || buildStageList.empty()) return;
    // A first part of its group whose one step is the group's base has nothing left to build.
    if (curStep >= static_cast<int>(buildStageList.size())) {
        FinishStage();
        return;
    }
    curStage = buildStageList[static_cast<std::size_t>(curStep)];
    if (!curStage) return;
    SetStageBuilding();
    StartStage();
}

// Makes one hidden ghost for each brick of the step. The ghosts are the targets for loose bricks,
// and the step is complete when the last one has left pendingTargets.
void BuildStageRoot::SetStageBuilding() {
    engine::Debug::Log("SetStageBuilding ");
    const int buildingLayer = 1;
    for (const Game::StageBrickInfo& record : curStage->buildDataList) {
        engine::GameObject* object = MakeBrick(record, modelRoot.get());
        auto* ghost = object ? object->GetComponent<Building>() : nullptr;
        if (!ghost) continue;
        ghost->stageIndex = curStep;
        ghost->Init(record, false);
        ghost->stageIndex = curStep;
        ghost->Copy(record);
        if (ghost->buildAnim) ghost->buildAnim->SetEnabled(false);
        // A ghost must not run its own brick logic; it is driven from this class.
        ghost->SetEnabled(false);
        const auto renderers = ghost->CentreRenderers();
        // Ghosts stay invisible until ShowBuilding or the automatic build reveals those that are
        // wanted.
        for (engine::MeshRenderer* renderer : renderers) renderer->SetEnabled(false);
        if (!renderers.empty()) {
            renderers.front()->gameObject()->tag = "Block";
            renderers.front()->gameObject()->layer = Building::GhostLayer();
            if (!renderers.front()->gameObject()->GetComponent<Game::MeshBox>())
                renderers.front()->gameObject()->AddComponent<Game::MeshBox>();
        }
        auto* body = object->GetComponent<engine::Rigidbody>();
        if (!body) body = object->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the ghost holds its place under the model root while it
        // can still take part in physics queries.
        body->isKinematic = true;
        body->useGravity = false;
        ghost->rb = body;
        for (const auto& box : ghost->buildingBoxList) {
            if (!box) continue;
            box->gameObject()->tag = "Building";
            box->gameObject()->layer = buildingLayer;
        }
        pendingTargets.push_back(ghost);
    }
    Game::ResourceMgr* resources = Game::ResourceMgr::Instance();
    engine::Material* ghostMaterial = resources ? resources->LoadAsset<engine::Material>(kGhostMaterial) : nullptr;
    // Done after the loop, so every pending ghost gets the material on all its renderers,
    // including inactive ones.
    for (const auto& target : pendingTargets) {
        if (!target) continue;
        for (engine::Renderer* renderer : target->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            for (auto& slot : renderer->sharedMaterials) slot = ghostMaterial;
    }
}

void BuildStageRoot::StartStage() {
    engine::Debug::Log("StartStage ");
    // With stepCount 4, step 4 still belongs to the running group and step 5 opens a new one. The
    // second condition covers a later part started afresh at step 0. Resumed parts are kept out of
    // it, because their group was restored from the record.
    const bool newGroup = curStep > stepCount || (!isResumed && curStep <= 0 && curPart >= 2);
    if (newGroup) StartGroup();
    TurnToStep();
}

void BuildStageRoot::StartGroup() {
    // GroupEnd counts on from the previous end, so a start at step 0 needs -1 before it.
    if (curStep <= 0) stepCount = -1;
    std::vector<int> weights;
    // A lost step counts as weight 0 instead of being left out, which keeps the weights aligned
    // with the step indices.
    for (const auto& step : buildStageList) weights.push_back(step ? step->Weight : 0);
    stepCount = GroupEnd(weights, curStep, stepCount, stepWeight);
    // Until a first part is finished the fixed groups win over the weights.
    if (Stat(Game::StatKey::PartFinish) == 0) {
        const int fixedEnd = TutorialGroupEnd(curStep);
        if (fixedEnd >= 0) stepCount = fixedEnd;
    }
    if (bag) {
        // In a group's first part step 0 is the base, so its first bag comes at step 1; in later
        // parts it comes at step 0.
        const bool firstGroup = isGroupFirstPart ? curStep == 1 : curStep == 0;
        // The bag calls back later, when this object may be gone, hence the checked reference.
        auto onDrop = [self = engine::Ref<BuildStageRoot>(this)] {
            if (self) self->CreatePack();
        };
        if (firstGroup)
            bag->OpenPack(onDrop);
        else
            bag->StartDrop(onDrop);
    }
    // Blocks AutoBuidling until DropBricksRoutine has dropped the group and clears the flag.
    isShowPack = true;
    // Baking waits for a group start and for combineCount queued objects, so that a few bricks do
    // not trigger it. The floor of 1 holds even if combineCount is 0.
    BakeQueues(static_cast<std::size_t>(std::max(combineCount, 1)));
}

// Turns the model to the step's view and centres the step. The model set must be rotated before
// InitPos, which measures the turned bricks in the template root's space.
void BuildStageRoot::TurnToStep() {
    const engine::Vector3 rot = curStage->rot;
    const float yaw = rot.y + kTurnOffset;
    engine::Transform* templateRoot = modelSet ? modelSet->transform()->parent() : nullptr;
    if (modelSet) modelSet->transform()->SetLocalEulerAngles({rot.x, yaw, rot.z});
    curStage->InitPos(templateRoot);
    const engine::Vector3 centre = curStage->CenterPos();
    const float centreHeight = curStage->GetHeight();
    if (cameraRoot)
        cameraRoot->SetLocalPosition({0.0f, curStage->height > 0.0f ? curStage->height : centreHeight - 1.0f, 0.0f});
    // A centre height of 5 gives d = -7 and a rest position of (0, -7, -0.7), so taller steps sink
    // further. The rotate object gets the same rest position that the tween moves to.
    const float d = -2.0f - centreHeight;
    const engine::Vector3 rest(0.0f, d, d / 10.0f);
    if (sceneTown) engine::tween::LocalMove(sceneTown->transform(), rest, kInputMoveTime);
    if (auto* rotate = dynamic_cast<Game::IRotateObject*>(rotateObj.get())) {
        rotate->ResetRotation();
        rotate->SetRestPosition(rest);
    }
    // The template is not mirrored in x, so both axes of the centre go back to put the step over
    // the ground's centre; the ghosts and placed bricks follow the template they stand in.
    const engine::Vector3 anchor(-centre.x, 0.0f, -centre.z);
    if (templateRoot) templateRoot->SetLocalPosition(anchor);
    // No automatic build while the model turns; the flag comes back when the turn completes.
    isCanAuto = false;
    ShowStage(curStep);
    if (groundRoot) engine::tween::LocalMove(groundRoot.get(), anchor, kTurnTime);
    if (modelRoot) engine::tween::LocalMove(modelRoot.get(), anchor, kTurnTime);
    if (modelRoot) {
        // The extra 360 degrees on x and z make the model spin on its way to the same final pose.
        auto turn = engine::tween::LocalRotate(modelRoot.get(), {rot.x + 360.0f, yaw, rot.z + 360.0f}, kTurnTime,
                                               engine::tween::RotateMode::FastBeyond360);
        turn->OnComplete([self = engine::Ref<BuildStageRoot>(this), rot, yaw] {
            if (!self) return;
            // Replaces the angles past 360 with their plain equivalents.
            if (self->modelRoot) self->modelRoot->SetLocalEulerAngles({rot.x, yaw, rot.z});
            self->isCanAuto = true;
            // A brick picked up during the turn gets its ghosts shown now.
            if (self->sceneTown && self->sceneTown->buildingSelected)
                self->ShowBuilding(*self->sceneTown->buildingSelected);
        });
    }
    Game::BuildSound::Play("turnpexo");
    // Big bricks of this step may have been dropped early with the group and hidden by DropBrick;
    // their step has come, so they appear.
    if (auto found = hiddenBigBricks.find(curStep); found != hiddenBigBricks.end())
        for (const auto& object : found->second)
            if (object) object->SetActive(true);
    Invoke("CameraRender", kCameraRenderDelay, [this] {
        if (auto* hud = Hud(sceneTown.get())) hud->CameraRender();
    });
}

// Shows step n, which may differ from curStep while the player browses. Steps up to n are visible
// and later ones hidden.
void BuildStageRoot::ShowStage(int n) {
    engine::Debug::Log("ShowStage ");
    shownStep = n;
    const int count = static_cast<int>(buildStageList.size());
    if (auto* hud = Hud(sceneTown.get())) {
        // The base step is not counted for the player: with 8 steps, step 1 of a first part shows
        // as 1 of 7, while step 0 of a later part shows as 1 of 8.
        if (isGroupFirstPart)
            hud->SetStage(n, count - 1);
        else
            hud->SetStage(n + 1, count);
    }
    for (int i = 0; i < count; ++i) {
        BuildStage* step = buildStageList[static_cast<std::size_t>(i)].get();
        if (!step) continue;
        step->gameObject()->SetActive(n >= i);
        if (i == n) step->Open();
        // Compares with curStep, not n, so looking ahead does not close a step that is still to be
        // built. Close returns true once per step, which keeps it from being queued twice.
        if (i < curStep && step->Close()) QueueStep(*step);
    }
    // The tray is rebuilt from the ghosts still pending for step n, so a step without ghosts shows
    // an empty tray.
    DestroyAll(trayIcons);
    for (const auto& target : pendingTargets)
        if (target && target->stageIndex == n) MakeTrayIcon(*target, n);
    LineUpTrayIcons();
}

void BuildStageRoot::LineUpTrayIcons() const {
    // Centres the row on 0: three icons stand at minus one spacing, 0 and plus one spacing.
    const float first = -0.5f * kTrayIconSpacing * static_cast<float>(trayIcons.size() - 1);
    for (std::size_t i = 0; i < trayIcons.size(); ++i)
        if (trayIcons[i])
            trayIcons[i]->transform()->SetLocalPosition({first + kTrayIconSpacing * static_cast<float>(i), 0.0f, 0.0f});
}

void BuildStageRoot::MakeTrayIcon(Building& target, int step) {
    for (const auto& icon : trayIcons) {
        // Bricks of the same kind and step share one icon: three equal targets give one icon on
        // which Add has been called three times.
        if (icon && icon->BuildData && icon->BuildData->Kind() == target.Kind() && icon->stageIndex == step) {
            icon->Add();
            return;
        }
    }
    const Game::Bricks_TableItem* row = Game::BrickFactory::FindBrick(target.BricksID);
    Game::ResourceMgr* resources = Game::ResourceMgr::Instance();
    if (!row || !resources || !tilesRoot) return;
    engine::GameObject* iconObject = resources->InstantiateUnder(kIconPath, tilesRoot.get());
    auto* icon = iconObject ? iconObject->GetComponent<TilesIcon>() : nullptr;
    if (!icon) return;
    if (engine::GameObject* model = Game::BrickFactory::Instantiate(*row, icon->modelRoot.get())) {
        if (auto* brick = model->GetComponent<Building>()) {
            // The model in the icon is for show, so its brick logic is switched off.
            brick->SetEnabled(false);
            brick->Large = row->big == 2;
        }
    }
    icon->Init(target);
    icon->Add();
    icon->stageIndex = step;
    trayIcons.push_back(icon);
}

// Browses without touching curStep. The result stays within the list: from step 3, a delta of -5
// ends at step 0.
void BuildStageRoot::AddStage(int delta) {
    const int last = static_cast<int>(buildStageList.size()) - 1;
    if (last < 0) return;
    ShowStage(std::clamp(shownStep + delta, 0, last));
}

// Reveals the ghosts that the held brick could fill. Matching is by kind, so equal bricks can go
// to any of them. Renderers and the isNoBase flag are set together, and HideBuilding resets both.
void BuildStageRoot::ShowBuilding(const Building& brick) {
    for (const auto& target : pendingTargets) {
        if (!target || !target->SameKind(brick) || !target->IsNoBase()) continue;
        target->SetCentreRenderersEnabled(true);
        target->isNoBase = true;
    }
}

void BuildStageRoot::HideBuilding() {
    for (const auto& target : pendingTargets) {
        if (!target) continue;
        target->SetCentreRenderersEnabled(false);
        target->isNoBase = false;
    }
}

// Takes the world angles of the first pending ghost of the same kind. Without one the angles are
// zero and the result is false.
bool BuildStageRoot::GetBuildingAngle(const Building& brick, engine::Vector3& angles) const {
    for (const auto& target : pendingTargets) {
        if (!target || !target->SameKind(brick)) continue;
        angles = target->transform()->eulerAngles();
        return true;
    }
    angles = engine::Vector3(0.0f);
    return false;
}

// Settles a placed brick: it becomes part of the model, its ghost goes, its tray icon is reduced
// and it leaves looseBricks.
bool BuildStageRoot::LandBuilding(Building& brick) {
    const int defaultLayer = engine::LayerMask::NameToLayer("Default");
    for (engine::MeshRenderer* renderer : brick.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->gameObject()->tag = "Builded";
        renderer->gameObject()->layer = defaultLayer;
    }
    QueueRenderers(*brick.gameObject(), kMaxBakedMaterials, brickBakeQueue);
    if (Building* target = brick.buildingTarget.get()) {
        // Taken out of the list before it is destroyed, because CheckStage looks for an empty
        // list, and a dead entry would keep the step from finishing.
        std::erase_if(pendingTargets, [target](const auto& pending) { return pending.get() == target; });
        Game::ResourceMgr::DestroyTracked(target->gameObject());
    }
    for (const auto& icon : trayIcons) {
        // Stops at the first icon of this kind, so one brick lowers one count.
        if (icon && icon->BuildData && icon->BuildData->Kind() == brick.Kind()) {
            icon->Cost();
            break;
        }
    }
    std::erase_if(looseBricks, [&brick](const auto& loose) { return loose.get() == &brick; });
    finishTilesCount += 1;
    if (auto* tasks = Game::TaskMgr::Instance()) tasks->OnTaskEvent(Game::TaskEventType::Finish_PCS, 1, -1);
    if (auto* guide = Game::GuideMgr::Instance()) guide->CloseGuideOnEvent(Game::GuideMgr::kDragAction);
    return true;
}

bool BuildStageRoot::CheckStage() const { return gameObject()->activeInHierarchy() && pendingTargets.empty(); }

// Moves on to the next step but does not start it; NextStage does. With 8 steps, going from 6 to 7
// saves the record and returns true. Going from 7 to 8 finishes the part and returns false.
bool BuildStageRoot::OnFinishClick() {
    if (!CheckStage()) return false;
    const int count = static_cast<int>(buildStageList.size());
    if (curStep < count) curStep += 1;
    if (curStep < count) {
        if (Game::PlayerAccess::Player()) Game::PlayerAccess::Player()->SaveStageRecord(curStep, stepCount);
        return true;
    }
    FinishStage();
    return false;
}

void BuildStageRoot::FinishStage() {
    // The part can be finished from several places, so the flag keeps the rewards, the picture and
    // the reports from happening twice.
    if (isFinished || !InBuildScene()) return;
    isCanAuto = false;
    isFinished = true;
    if (Game::PlayerAccess::Player()) Game::PlayerAccess::Player()->FinishPart(curPart, finishTilesCount);
    if (finishCamera) {
        finishCamera->SetEnabled(true);
        // Model 12, part 3 is saved under "Model_12_3".
        finishCamera->SaveImage(engine::Format("Model_{0}_{1}", ModelId(), curPart));
    }
    if (Game::UIMgr* ui = Game::UIMgr::Instance()) {
        if (Game::UIObject* window = ui->Open("ModelPartFinishUI", modelRow)) {
            // The end event waits until the window closes, when this object may already be gone.
            window->OnUIClose.AddListener([self = engine::Ref<BuildStageRoot>(this)](Game::UIObject&) {
                if (self) self->ReportPartEnd();
            });
        }
    }
    if (auto* analytics = Game::AnalyticsReports::Get())
        analytics->ReportGameplayProgress(2, ModelId(), curPart, stepCount, 1, 0, finishTilesCount);
}

void BuildStageRoot::ReportPartEnd() const {
    auto* analytics = Game::AnalyticsReports::Get();
    if (!analytics || !modelRow) return;
    // Read when the window closes, not when the part ends; -1 stands for no ads manager.
    const int adKind = Game::AdsMgr::Instance() ? static_cast<int>(Game::AdsMgr::Instance()->lastAdKind) : -1;
    analytics->ReportEvent("brick_gameplaying_end", {{"model", std::to_string(ModelId())},
                                                     {"series", std::to_string(modelRow->theme)},
                                                     {"num_set", std::to_string(Stat(Game::StatKey::SetEnd))},
                                                     {"num_pic", std::to_string(finishTilesCount)},
                                                     {"ad_type", std::to_string(adKind)}});
}

void BuildStageRoot::PassStage() {
    // Counts the whole part as placed, whatever was really built, before finishing it in the usual
    // way.
    finishTilesCount = partBrickCount;
    FinishStage();
}

void BuildStageRoot::ExitStage() {
    // Read first, since both the reset and the closing report need the id.
    const int modelId = Game::PlayerAccess::Player() ? Game::PlayerAccess::Player()->GetCurModelID() : 0;
    if (Game::PlayerAccess::Player()) Game::PlayerAccess::Player()->ResetStageWaves(modelId);
    // Captures nothing of this object, so it can still run from the switch screen after the build
    // scene is gone.
    auto enterHome = [] {
        if (auto* scenes = Game::SceneLoadMgr::Instance()) scenes->EnterHomeScene(0, nullptr, false);
    };
    if (Game::GameHost* host = Game::GameHost::Get())
        host->ShowSwitchUI(enterHome);
    else
        enterHome();
    if (auto* analytics = Game::AnalyticsReports::Get())
        analytics->ReportGameplayProgress(4, modelId, curPart, curStep + 1, 1, 0, finishTilesCount);
}

void BuildStageRoot::CreatePack() {
    engine::Debug::Log("CreatePack ");
    StartCoroutine(DropBricksRoutine());
}

// Makes one loose brick above the tray. A big value of 0 or less marks a small brick, which is
// scattered more widely, dropped from higher and spun.
void BuildStageRoot::DropBrick(const Game::StageBrickInfo& record, int step) {
    const Game::Bricks_TableItem* row = Game::BrickFactory::FindBrick(record.designID);
    if (!row) return;
    engine::GameObject* object = MakeBrick(record, iconRoot.get());
    auto* brick = object ? object->GetComponent<Building>() : nullptr;
    if (!brick) return;
    // A brick without its material is removed at once and never reaches looseBricks.
    if (!Game::BrickFactory::ApplyMaterial(*object, record.matID)) {
        Game::ResourceMgr::DestroyTracked(object);
        return;
    }
    const float tile = modelRow->scaleTile;
    engine::Transform* at = object->transform();
    at->SetLocalScale({-tile, tile, tile});
    brick->Init(record, true);
    if (row->big <= 0) {
        // The offset is added to the position the brick has after Init, so Init has to come first.
        at->SetLocalPosition(at->localPosition() + engine::Vector3(engine::Random::Range(-3.0f, 2.0f), kSmallDropHeight,
                                                                   engine::Random::Range(-2.0f, 3.0f)));
        if (brick->rb) brick->rb->AddTorque(engine::Vector3(1.0f) * engine::Random::Range(-kSmallTorque, kSmallTorque));
    } else {
        at->SetLocalPosition(at->localPosition() + engine::Vector3(engine::Random::Range(-1.0f, 1.0f), kBigDropHeight,
                                                                   engine::Random::Range(-1.0f, 1.0f)));
        // The largest bricks lie in the tray at half scale.
        if (row->big == 2) {
            brick->Large = true;
            at->SetLocalScale(at->localScale() * 0.5f);
        }
    }
    looseBricks.push_back(brick);
    // Big bricks for later steps would crowd the tray, so they stay inactive in hiddenBigBricks
    // until TurnToStep reaches their step.
    if (row->big > 0 && step > curStep) {
        object->SetActive(false);
        hiddenBigBricks[step].push_back(object);
    }
}

engine::Routine BuildStageRoot::DropBricksRoutine() {
    Game::BuildSound::Play("packdrop");
    const int count = static_cast<int>(buildStageList.size());
    // Covers the whole group, both ends included: curStep 3 with stepCount 4 drops the bricks of
    // steps 3 and 4.
    for (int i = curStep; i < count && i <= stepCount; ++i) {
        const engine::Ref<BuildStage> step = buildStageList[static_cast<std::size_t>(i)];
        if (!step) continue;
        for (std::size_t r = 0; r < step->buildDataList.size(); ++r) {
            DropBrick(step->buildDataList[r], i);
            // The pause makes the bricks fall one after another instead of all at once.
            co_await engine::WaitForSeconds(kDropInterval);
        }
    }
    Game::PlayerMgr* player = Game::PlayerAccess::Player();
    auto* story = Game::StoryDialogueMgr::Instance();
    const bool intro = player && !player->IsGuideFinished(kIntroGuide) && player->CountFinishedStages() == 0;
    const bool tips = player && !player->IsGuideFinished(kTipsGuide) && player->IsModuleOpen(Game::ModuleId::TipsItem);
    co_await engine::WaitForSeconds(kDialogueWait);
    if ((intro || tips) && story) {
        // If both hints are due, the intro is shown.
        story->ShowDialogue(intro ? kIntroDialogue : kTipsDialogue, nullptr);
        co_await engine::WaitForSeconds(kDialogueWait);
    }
    // Cleared last, so automatic building stays blocked during the drop and the dialogue.
    isShowPack = false;
}

// Ghosts that report a build direction come first; otherwise the first one still alive is taken.
Building* BuildStageRoot::FindAutoTarget() const {
    for (const auto& target : pendingTargets)
        if (target && target->HasBuildDir()) return target.get();
    for (const auto& target : pendingTargets)
        if (target) return target.get();
    return nullptr;
}

Building* BuildStageRoot::FindLooseBrickFor(const Building& target) const {
    for (const auto& loose : looseBricks) {
        // Passes over bricks that already have a target, have no body, or are inactive, such as
        // big ones waiting for a later step.
        if (loose && !loose->buildingTarget && loose->rb && loose->gameObject()->activeInHierarchy() &&
            loose->SameKind(target))
            return loose.get();
    }
    return nullptr;
}

bool BuildStageRoot::AutoBuidling(int source) {
    // Refuses during the turn, the brick drop or another flight, and when there is nothing to
    // place.
    if (!isCanAuto || isShowPack || (sceneTown && sceneTown->isAutoFly) || pendingTargets.empty() ||
        looseBricks.empty())
        return false;
    StartCoroutine(AutoBuildRoutine());
    autoUseCount += 1;
    if (auto* analytics = Game::AnalyticsReports::Get())
        analytics->ReportGameplayProgress(3, ModelId(), curPart, curStep + 1, autoUseCount, source, finishTilesCount);
    // True means that the routine was started, not that a brick has landed.
    return true;
}

engine::Routine BuildStageRoot::AutoBuildRoutine() {
    // Lets go of any brick in hand before another one is selected.
    if (sceneTown) sceneTown->BuildingDelete();
    const engine::Ref<Building> target = FindAutoTarget();
    if (!target || !sceneTown) co_return;
    if (!target->HasBuildDir()) {
        // Such a ghost is revealed by hand, the same way ShowBuilding does it.
        target->isNoBase = true;
        target->SetCentreRenderersEnabled(true);
    }
    const engine::Ref<Building> brick = FindLooseBrickFor(*target);
    if (!brick) co_return;
    // From here on each way out has to clear this flag, or AutoBuidling would refuse every later
    // call.
    sceneTown->isAutoFly = true;
    sceneTown->buildingSelected = brick;
    brick->Land(false, true);
    brick->SetBuilding(true);
    co_await engine::WaitForEndOfFrame();
    // Either brick may have been destroyed during the wait, so both are checked again after it.
    if (!brick || !target) {
        if (sceneTown) sceneTown->isAutoFly = false;
        co_return;
    }
    brick->transform()->SetRotation(engine::QuaternionUtil::identity());
    // Keeps physics from pulling the brick off its path while the flight sets its position.
    if (brick->rb) brick->rb->isKinematic = true;
    FlyTracking(*brick->transform(), *target->transform(), kAutoFlightTime);
    co_await engine::WaitForSeconds(kAutoFlightTime);
    if (!brick || !target) {
        if (sceneTown) sceneTown->isAutoFly = false;
        co_return;
    }
    // The wait can end in the frame before the flight's last step.
    brick->transform()->SetPosition(target->transform()->position());
    brick->MoveToTarget(target.get(), false);
    co_await engine::WaitForSeconds(kAutoSnapWait);
    // Held until the snap has had its time, so a second flight cannot start in the middle of it.
    if (sceneTown) sceneTown->isAutoFly = false;
    engine::Debug::Log("Auto Building Complete");
}

} // namespace BE
