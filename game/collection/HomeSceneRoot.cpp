/*
 * Shows the current set's model in the home scene: it loads the template, rebuilds it to the saved
 * progress, bakes the bricks into meshes and drops bags for the parts still to build. Init leads
 * to LoadSet, which fills the set row, model row and stage data that the later steps read, and
 * then starts the async load. When the model arrives, ShowLoadedModel takes one of two paths, the
 * plain home view or a finish show that reveals a part brick by brick. The show passes control on
 * through window callbacks, which end in ReturnToHomeView or in a theme scene. The bake lists and
 * pendingBricks_ are filled by the rebuild, so it has to run before a bake or a show.
 */
#include "game/collection/HomeSceneRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "game/build/BagMesh.h"
#include "game/build/Building.h"
#include "game/build/ModelInfo.h"
#include "game/build/StageRoot.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/FinishShow.h"
#include "game/collection/ModelBricks.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/SetBoxDisplay.h"
#include "game/collection/ShowTipsUI.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GameHost.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/profile/PlayerInfo.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"

#include <algorithm>
#include <memory>

namespace Game::UI {

namespace {

// Invoke and CancelInvoke share this key, which lets a hide call cancel a show that is still
// waiting.
constexpr const char* kShowParent = "ShowModelRootParent";
constexpr float kShowParentDelay = 0.05f;
constexpr float kModelCheckDelay = 0.2f;
constexpr float kFinishShowWait = 1.0f;
constexpr float kAllDoneLikesWait = 1.5f;
constexpr float kLikesWait = 0.1f;
constexpr int kLikeShares = 10;
// Drop area in hundredths of a unit, so that whole random numbers give fractional positions: 150
// becomes x 1.5 and 680 becomes z 6.8.
constexpr int kBagXMin = 150, kBagXMax = 500, kBagZMin = 270, kBagZMax = 680;

TableMgr* Tables() { return TableMgr::Instance(); }
UIMgr* Windows() { return UIMgr::Instance(); }

// An empty ref is skipped, so callers can pass scene objects that were not assigned.
void SetShown(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// Needs an existing player. It returns a reference, so the Reset in PassStage acts on the player's
// state and not on a copy.
FinishSessionState& Session() { return PlayerAccess::Player()->GetFinishSessionState(); }

} // namespace

void HomeSceneRoot::PlayUISound(const char* clip) const {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

// --- Entry and set loading ---

void HomeSceneRoot::Init(MainUI* mainUI) {
    SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    // The cast gives null when another scene's logic is current, and Init then leaves everything
    // untouched. The stage this logic reports decides later whether a finish show plays.
    const auto* home = scenes ? dynamic_cast<MainLogicScene*>(scenes->CurrentLogic()) : nullptr;
    if (!home) return;
    if (GameHost* host = GameHost::Get()) AddToCameraStackList(host->UICamera().get());
    mainUI_ = mainUI;
    if (engine::GameObject* box = engine::GameObject::Find(kBoxAnimatorName))
        boxAnimator_ = box->GetComponent<engine::Animator>();
    pendingBricks_.clear();
    // The pose has to be saved before ShowSet, because the finish layout moves the parent.
    // RestoreSavedPose puts these values back.
    if (modelRootParent) savedParentPosition_ = modelRootParent->transform()->position();
    if (modelRoot) savedModelRotation_ = modelRoot->rotation();
    if (bagObj) bagPosition_ = bagObj->transform()->position();
    if (PlayerAccess::Data()) ShowSet(PlayerAccess::Data()->curSetID, home->Stage());
}

void HomeSceneRoot::ShowSet(std::int32_t setId, int stage) {
    if (mainUI_) mainUI_->ShowSet(setId);
    LoadSet(setId, stage);
}

// A set without its rows, or one the player does not own, leaves the scene without a model.
void HomeSceneRoot::LoadSet(std::int32_t setId, int stage) {
    TableMgr* tables = Tables();
    PlayerData* data = PlayerAccess::Data();
    if (!tables || !data) return;
    const Set_TableItem* set = tables->setTable.GetItemByID(setId);
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    if (!model) return;
    if (!PlayerAccess::Player()->GetSetData(setId)) return;
    StageData* stageData = PlayerAccess::Player()->GetStageData(model->id);
    if (!stageData) return;
    // A part the saved progress does not hold was not built: nothing to replay.
    if (stage > stageData->stageID) {
        engine::Debug::LogWarning(
            engine::Format("part {0} of model {1} is not built; no finish show", stage, model->id));
        // Stage 0 means a plain visit. With a saved stageID of 2, a request for part 3 lands here
        // and the model simply appears with its parts up to 2.
        stage = 0;
    }
    // The rows are stored once every check has passed, so a rejected set leaves the earlier ones
    // in place. They must be set before the routine starts, since it reads modelRow_.
    setRow_ = set;
    modelRow_ = model;
    stageData_ = stageData;
    // Compares the part to replay, not the saved progress: stage 4 of a four-part model is true,
    // while a plain visit with stage 0 is false even if four parts are built.
    isLastPart_ = stage == model->stage();
    StartCoroutine(ModelSwitchRoutine(model->id, stage));
}

// The box animation is split around the load: the first clip plays when the request starts, the
// second after the callback has reported. The start button is hidden in between.
engine::Routine HomeSceneRoot::ModelSwitchRoutine(int modelId, int stage) {
    if (mainUI_) SetShown(mainUI_->startRoot, false);
    if (stage <= 0)
        PlayUISound("brick_appear");
    else
        EnterFinishLayout();
    LoadSetBox(modelId);
    if (boxAnimator_) {
        boxAnimator_->SetEnabled(true);
        boxAnimator_->Play("HomeSceneModelSwitchStart");
    }
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(modelId);
    // The flag is shared with the callback, which may run after this routine is gone. If the
    // callback runs at once, the wait loop below does not yield at all.
    auto arrived = std::make_shared<bool>(false);
    engine::Ref<HomeSceneRoot> self = this;
    // Each load takes a new number. If set A is still loading when set B is requested, A's
    // callback holds 1 while loadSerial_ is 2, and A's instance is destroyed on arrival.
    const int load = ++loadSerial_;
    ResourceMgr* resources = ResourceMgr::Instance();
    if (resources && modelRoot) {
        resources->InstantiateModelAsync(modelRow_->model, modelRoot.get(),
                                         [self, stage, arrived, load](engine::GameObject* instance) {
                                             *arrived = true;
                                             // The arrived flag is already set here, so a failed
                                             // load ends the wait too.
                                             if (!instance) return;
                                             // A set change meanwhile makes this model stale.
                                             if (!self || self->loadSerial_ != load) {
                                                 ResourceMgr::DestroyTracked(instance);
                                                 return;
                                             }
                                             self->modelInstance_ = instance;
                                             self->ShowLoadedModel(stage);
                                         });
    }
    // A model that cannot load leaves the set box and the start button instead of a pending wait.
    while (resources && modelRoot && !*arrived) co_yield nullptr;
    if (!modelInstance_) engine::Debug::LogWarning(engine::Format("no model template for model {0}", modelId));
    if (boxAnimator_) boxAnimator_->Play("HomeSceneModelSwitchStart2");
    PlayUISound("turnpexo");
    // The start button stays hidden while nextRoot is showing.
    if (mainUI_ && !(mainUI_->nextRoot && mainUI_->nextRoot->activeSelf())) SetShown(mainUI_->startRoot, true);
}

void HomeSceneRoot::ShowLoadedModel(int stage) {
    SetShowModelCameraActive(false);
    RebuildModel(stage);
    if (isLastPart_ || stage > 0) {
        // The handle is kept so that SkipFinishShow can stop the show. Neither bake runs on this
        // path yet: the built bricks must first appear one by one, and the unbuilt ones wait for
        // the return to the home view.
        finishRoutine_ = StartCoroutine(FinishShowRoutine(isLastPart_, stage, modelRow_->stage()));
        return;
    }
    SetFinishEffect(stageData_->finish);
    StartBagDrop();
    // Both bakes use the lists RebuildModel has just filled.
    BakeBuiltBricks();
    BakeUnbuiltBricks();
}

// --- Model rebuild and bakes ---

void HomeSceneRoot::RebuildModel(int stage) {
    ModelBricks::ApplyModelInfo(*modelInstance_);
    ModelBricks::ReplacePlaceholders(*modelInstance_, ModelBricks::MaterialList::KeepShared);
    const auto parts = modelInstance_->GetComponentsInChildren<StageRoot>(true);
    const int built = stageData_->stageID;
    if (built > 0 || isLastPart_) {
        // A plain visit with 3 parts built passes part 3 and reveals it at once. A replay of part
        // 3 passes the same part with revealNow false, so its bricks start hidden.
        ApplyPartVisibility(parts, stage != 0 ? stage : built, stage == 0);
        return;
    }
    // Nothing is built yet, so each part goes to the unbuilt list, renderers with several
    // materials included.
    for (StageRoot* part : parts) {
        CollectPart(*part, unbuiltBakeList_, false);
        partBrickCount_ = static_cast<int>(part->GetComponentsInChildren<BE::Building>(true).size());
    }
}

// Splits the model at `part`. For part 2 of 3, part 1 is shown, part 2 is shown and counted, and
// part 3 is hidden and listed as unbuilt.
void HomeSceneRoot::ApplyPartVisibility(const std::vector<StageRoot*>& parts, int part, bool revealNow) {
    for (StageRoot* root : parts) {
        if (root->stageID > part) {
            root->gameObject()->SetActive(false);
            // The part is already inactive here, so the brick lookup has to include inactive
            // children.
            CollectPart(*root, unbuiltBakeList_, false);
            continue;
        }
        root->gameObject()->SetActive(true);
        if (root->stageID == part) {
            const auto bricks = root->gameObject()->GetComponentsInChildren<BE::Building>(true);
            partBrickCount_ = static_cast<int>(bricks.size());
            if (!revealNow)
                for (BE::Building* brick : bricks) {
                    // The bricks are hidden one by one while their part stays active, so the show
                    // can switch on each brick by itself. The queue keeps the order in which they
                    // were found.
                    brick->gameObject()->SetActive(false);
                    pendingBricks_.emplace_back(brick->gameObject());
                }
        }
        // The current part is listed even while its bricks are hidden. The bake for it runs after
        // the reveal, in FinishShowRoutine or SkipFinishShow.
        CollectPart(*root, builtBakeList_, true);
    }
}

// Goes through the bricks, so a renderer that is not under a BE::Building stays out of the bake.
void HomeSceneRoot::CollectPart(StageRoot& part, std::vector<engine::Ref<engine::GameObject>>& list,
                                bool singleMaterial) {
    for (BE::Building* brick : part.gameObject()->GetComponentsInChildren<BE::Building>(true))
        CollectRenderers(*brick->gameObject(), list, singleMaterial);
}

// Bricks with stickers keep their own renderers under the single-material filter.
void HomeSceneRoot::CollectRenderers(engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& list,
                                     bool singleMaterial) {
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // These settings come before the material filter, so renderers that are left out of the
        // bake get the same shadow settings and tag.
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->gameObject()->tag = "Builded";
        renderer->receiveShadows = false;
        if (singleMaterial && renderer->sharedMaterials.size() != 1) continue;
        list.emplace_back(renderer->gameObject());
    }
}

// Returns null when the list is empty or the baker or model root is missing. Both callers then
// keep the mesh they had.
engine::GameObject* HomeSceneRoot::Bake(engine::MeshBaker* baker, std::vector<engine::Ref<engine::GameObject>>& list) {
    if (list.empty() || !baker || !modelRoot) return nullptr;
    return baker->BakeQueue(list, modelRoot.get());
}

void HomeSceneRoot::BakeBuiltBricks() {
    engine::GameObject* result = Bake(buildingBaker.get(), builtBakeList_);
    if (!result) return;
    builtMesh_ = result;
    if (auto* renderer = result->GetComponentInChildren<engine::MeshRenderer>(true)) {
        // The baked mesh gets a box fitted to its bounds.
        auto* box = renderer->gameObject()->AddComponent<engine::BoxCollider>();
        if (const engine::Mesh* mesh = renderer->mesh()) {
            box->center = mesh->bounds().center;
            box->size = mesh->bounds().size();
        }
        // Kept for the check screen, which lowers the model by this height to bring its middle to
        // the origin.
        builtMeshCenterY_ = box->center.y;
    }
}

void HomeSceneRoot::BakeUnbuiltBricks() {
    engine::GameObject* result = Bake(unBuildingBaker.get(), unbuiltBakeList_);
    if (result) unbuiltMesh_ = result;
    // An earlier unbuilt mesh can still be here when this bake gave nothing, and its outline is
    // then set up again.
    if (!unbuiltMesh_) return;
    for (engine::MeshRenderer* renderer : unbuiltMesh_->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->renderingLayerMask = 0;
        // This method runs on several paths and may meet the same mesh again, so an existing
        // outline is reused instead of adding a second one.
        auto* outline = renderer->gameObject()->GetComponent<engine::HighlightEffect>();
        if (!outline) outline = renderer->gameObject()->AddComponent<engine::HighlightEffect>();
        outline->highlighted = true;
        outline->outlineWidth = kOutlineWidth;
        outline->outlineQuality = engine::HighlightQuality::Fastest;
        outline->combineMeshes = true;
        outline->outlineColor = engine::Color::white();
    }
}

// --- Bags and the set box ---

void HomeSceneRoot::StartBagDrop() {
    SetShown(startNodeObj, true);
    SetShown(finishNodeObj, false);
    // One bag for each part left: a model of 5 parts with 3 built asks for 2. BagDropRoutine
    // limits the number.
    StartCoroutine(BagDropRoutine(modelRow_->stage() - stageData_->stageID));
}

// Bags are created on first use and kept by index. An entry whose object is gone counts as
// missing, and the new bag replaces it.
engine::GameObject* HomeSceneRoot::Bag(int index) {
    if (const auto found = bagCache_.find(index); found != bagCache_.end() && found->second) return found->second.get();
    ResourceMgr* resources = ResourceMgr::Instance();
    engine::Transform* parent = boxAnimator_ ? boxAnimator_->transform() : nullptr;
    engine::GameObject* bag = resources ? resources->InstantiateUnder(kBagPath, parent) : nullptr;
    if (!bag) return nullptr;
    bag->transform()->SetLocalScale(engine::Vector3(kBagScale));
    // The build's bag is moved by its clips; resting on the home ground needs a box of its own.
    if (!bag->GetComponent<engine::Collider>()) bag->AddComponent<engine::BoxCollider>()->size = BagMesh::Size();
    auto* body = bag->GetComponent<engine::Rigidbody>();
    if (!body) body = bag->AddComponent<engine::Rigidbody>();
    // Gravity on and kinematic off let physics drop the bag to the ground.
    body->useGravity = true;
    body->isKinematic = false;
    bagCache_[index] = bag;
    return bag;
}

engine::Routine HomeSceneRoot::BagDropRoutine(int partsLeft) {
    // With no parts left the count is zero or less and the loop does not run.
    const int bags = std::min(partsLeft, kMaxBags);
    for (int i = 0; i < bags; ++i) {
        if (engine::GameObject* bag = Bag(i)) {
            bag->SetActive(true);
            // A random 325 becomes x 3.25.
            const float x = static_cast<float>(GameUtils::RandomRange(kBagXMin, kBagXMax)) / 100.0f;
            const float z = static_cast<float>(GameUtils::RandomRange(kBagZMin, kBagZMax)) / 100.0f;
            bag->transform()->SetPosition({x, kBagDropHeight, z});
            // A reused bag may still carry speed from its last fall, which would throw it off its
            // new drop point.
            if (auto* body = bag->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3(0.0f));
        }
        co_await engine::WaitForSeconds(kBagInterval);
    }
}

void HomeSceneRoot::LoadSetBox(int modelId) {
    if (!pexoBoxRoot) return;
    engine::Transform* root = pexoBoxRoot->transform();
    ResourceMgr* resources = ResourceMgr::Instance();
    // Old boxes are removed from the last child down, so a removal does not shift the indexes
    // still to visit.
    for (int i = root->childCount() - 1; resources && i >= 0; --i)
        resources->DestroyInstance(root->GetChild(i)->gameObject(), true);
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(modelId);
    SetBoxDisplay::EnsureBoxTemplate(modelId);
    if (!resources) return;
    engine::Ref<engine::GameObject> parent = pexoBoxRoot;
    resources->InstantiateModelAsync(SetBoxDisplay::BoxPath(modelId), root, [parent, modelId](engine::GameObject* box) {
        if (!box) return;
        GameUtils::SetLayerRecursively(*box, engine::LayerMask::NameToLayer("Default"));
        if (auto* display = box->GetComponent<SetBoxDisplay>()) display->SetBoxInfo(modelId);
    });
}

// --- Set change and the test pass ---

void HomeSceneRoot::DestroyShownModel() {
    // The model is found through its ModelInfo under modelRoot, not through modelInstance_.
    if (modelRoot)
        if (auto* info = modelRoot->gameObject()->GetComponentInChildren<ModelInfo>(true))
            ResourceMgr::DestroyTracked(info->gameObject());
    // The baked meshes are objects of their own and have to be destroyed apart from the model.
    for (auto* mesh : {builtMesh_.get(), unbuiltMesh_.get()})
        if (mesh) engine::Object::Destroy(mesh);
    modelInstance_ = nullptr;
    builtMesh_ = nullptr;
    unbuiltMesh_ = nullptr;
    // The rebuild appends to these lists, so leftovers would carry the old model's renderers into
    // the next bake.
    builtBakeList_.clear();
    unbuiltBakeList_.clear();
}

// The old model has to go before LoadSet, because LoadSet may return early and must then leave the
// scene without a model. Stage 0 means that no part is replayed.
void HomeSceneRoot::ChangeSet(std::int32_t setId) {
    // Bags are hidden, not destroyed, so the next drop can take them from the cache.
    for (const auto& [index, bag] : bagCache_) SetShown(bag, false);
    SetFinishEffect(false);
    SetModelRootParentActive(true);
    DestroyShownModel();
    if (mainUI_) mainUI_->ShowSet(setId);
    if (PlayerMgr* player = PlayerAccess::Player()) {
        if (player->GetPlayerData()) player->GetPlayerData()->SetCurSetID(setId);
        player->LightSetModel(setId);
        player->MarkDirty(SyncDataKind::None);
    }
    LoadSet(setId, 0);
}

// Completes the next part without building it, then returns the scene to its home state and
// reloads the set. With 2 of 4 parts built it finishes part 3; a complete model is left alone.
void HomeSceneRoot::PassStage() {
    if (!setRow_ || !PlayerAccess::Player() || !Tables()) return;
    const Model_TableItem* model = Tables()->modelTable.GetItemByID(setRow_->model);
    if (!model || !stageData_ || stageData_->stageID >= model->stage()) return;
    const int built = stageData_->stageID;
    PlayerAccess::Player()->EnterSet(setRow_->id, -1);
    PlayerAccess::Player()->FinishPart(built + 1, partBrickCount_);
    if (TaskMgr* tasks = TaskMgr::Instance()) tasks->OnTaskEvent(TaskEventType::Finish_PCS, partBrickCount_, -1);
    SetShowModelCameraActive(false);
    SetShown(modelRootParent, true);
    StartBagDrop();
    BakeUnbuiltBricks();
    if (finishShowCfg) finishShowCfg->RemoveTalkItem();
    if (mainUI_) {
        mainUI_->SetActive(true);
        SetShown(mainUI_->btnRoot, true);
        if (mainUI_->playerInfo) mainUI_->playerInfo->InitPlayerExp();
    }
    RestoreSavedPose();
    FinishUIEnd();
    if (PowerMgr* power = PowerMgr::Instance()) power->CostPower(kTestPassCost);
    // Clears the session before the reload, so gains recorded there are not carried into a later
    // finish.
    Session().Reset();
    ChangeSet(setRow_->id);
}

// --- Layouts, visibility and cameras ---

void HomeSceneRoot::EnterFinishLayout() {
    SetShown(startNodeObj, false);
    SetShown(finishNodeObj, true);
    // Centres the model but keeps its saved height: a parent saved at (3, 1, 4) moves to (0, 1,
    // 0).
    if (modelRootParent) modelRootParent->transform()->SetPosition({0.0f, savedParentPosition_.y, 0.0f});
    // Also undoes the lowering that OnModelCheckShown applies to the baked mesh.
    if (builtMesh_) builtMesh_->transform()->SetLocalPosition(engine::Vector3(0.0f));
    if (mainUI_) mainUI_->SetActive(false);
}

void HomeSceneRoot::SetFinishEffect(bool on) { SetShown(finishEffectObj, on); }

void HomeSceneRoot::RestoreSavedPose() {
    if (modelRoot) modelRoot->SetRotation(savedModelRotation_);
    // This is a world position, so it still holds after ShowModelRewardUI has put the parent under
    // showModelRoot.
    if (modelRootParent) modelRootParent->transform()->SetPosition(savedParentPosition_);
}

// Counterpart of FinishUIStart: brings back the unbuilt mesh. The finish effect is switched on for
// a finished model but not switched off for others.
void HomeSceneRoot::FinishUIEnd() {
    SetShown(unbuiltMesh_, true);
    SetShown(modelRootParent, true);
    if (stageData_ && stageData_->finish) SetFinishEffect(true);
}

void HomeSceneRoot::FinishUIStart() { SetShown(unbuiltMesh_, false); }

// Hiding takes effect at once, showing after a short delay. Hiding must cancel a waiting show, or
// the model would reappear shortly afterwards.
void HomeSceneRoot::SetModelRootParentActive(bool visible) {
    if (!visible) {
        CancelInvoke(kShowParent);
        SetShown(modelRootParent, false);
        return;
    }
    Invoke(kShowParent, kShowParentDelay, [this] { SetShown(modelRootParent, true); });
}

void HomeSceneRoot::SetShowModelCameraActive(bool visible) {
    if (!ShowModelCamera) return;
    ShowModelCamera->gameObject()->SetActive(visible);
    // Lets go of the check window's texture, which OnModelCheckShown assigns again at the next
    // opening.
    if (!visible) ShowModelCamera->targetTexture = nullptr;
}

void HomeSceneRoot::AddToCameraStackList(engine::Camera* camera) {
    // Appends without looking for an earlier entry, so a camera added twice needs two removals.
    if (MainCamera && camera) MainCamera->cameraStack.emplace_back(camera);
}

void HomeSceneRoot::RemoveCameraStackList(engine::Camera* camera) {
    if (!MainCamera || !camera) return;
    auto& stack = MainCamera->cameraStack;
    // Cameras are matched by object name, not by pointer, and the first match is taken. Empty
    // entries are passed over.
    const auto found = std::find_if(stack.begin(), stack.end(), [camera](const engine::Ref<engine::Camera>& each) {
        return each && each->gameObject()->name == camera->gameObject()->name;
    });
    if (found != stack.end()) stack.erase(found);
}

// --- Finish show ---

engine::Routine HomeSceneRoot::FinishShowRoutine(bool allDone, int stage, int partCount) {
    co_await engine::WaitForSeconds(kFinishShowWait);
    if (Windows()) Windows()->Open("ShowTipsUI", allDone);
    // Spreads the reveal time evenly, so with 20 bricks each wait is a twentieth of it. An empty
    // queue would otherwise divide by zero.
    const float perBrick = pendingBricks_.empty() ? 0.0f : kRevealTime / static_cast<float>(pendingBricks_.size());
    if (finishShowCfg) finishShowCfg->InitShowInfo(kRevealTime, stage, partCount);
    // The loop stays open across waits, so pendingBricks_ must not be changed while the show runs.
    for (const auto& brick : pendingBricks_) {
        if (!brick) continue;
        brick->SetActive(true);
        PlayUISound(("build_" + std::to_string(GameUtils::RandomRange(0, 9))).c_str());
        co_await engine::WaitForSeconds(perBrick);
    }
    co_await engine::WaitForSeconds(kFinishShowWait);
    // The bake comes after the reveal, since the bricks have to appear singly until then.
    BakeBuiltBricks();
    ShowFinishTips(allDone);
}

void HomeSceneRoot::SkipFinishShow(bool allDone) {
    // The routine has to stop first, or it would go on to bake and call ShowFinishTips a second
    // time. The steps below then bring about the state it would have ended in.
    if (finishRoutine_.running()) StopCoroutine(finishRoutine_);
    if (finishShowCfg) finishShowCfg->SetTalkRootActive(false);
    for (const auto& brick : pendingBricks_)
        if (brick) brick->SetActive(true);
    BakeBuiltBricks();
    ShowFinishTips(allDone);
}

void HomeSceneRoot::ShowFinishTips(bool allDone) {
    auto* tips = Windows() ? Windows()->FindWindow<ShowTipsUI>("ShowTipsUI") : nullptr;
    // The click handlers that lead on from the show are set below, so they need the tips window to
    // be open.
    if (!tips) return;
    tips->ShowFinish();
    // A model finished before shows no gained likes; otherwise LikesRoutine counts them up.
    if (Session().modelFinishedBefore)
        tips->SetGoodText("");
    else
        StartCoroutine(LikesRoutine(allDone));
    engine::Ref<HomeSceneRoot> self = this;
    // A single part leads straight to the reward screen, while a completed model goes to the check
    // screen first.
    if (!allDone) {
        tips->OnClick = [self] {
            if (self) self->ShowModelRewardUI();
        };
        return;
    }
    tips->OnClick = [self] {
        if (!self) return;
        if (self->finishShowCfg) self->finishShowCfg->SetTalkRootActive(false);
        self->Invoke("OpenModelCheck", kModelCheckDelay, [self] {
            if (self) self->OpenModelCheck();
        });
    };
}

engine::Routine HomeSceneRoot::LikesRoutine(bool allDone) {
    co_await engine::WaitForSeconds(allDone ? kAllDoneLikesWait : kLikesWait);
    // Read after the wait, so it uses the likes recorded by then. A gain of 50 gives ten shares of
    // 5, one for each slot.
    const std::vector<std::int32_t> shares = GameUtils::SplitEvenly(Session().likeGained, kLikeShares);
    if (!finishShowCfg) co_return;
    // The shares are captured by value because the callback can run after this routine has ended.
    // The window is looked up on each call, as it may have closed, and a slot without a share adds
    // nothing.
    finishShowCfg->PlayFadeOutAni([shares](int slot) {
        auto* tips = Windows() ? Windows()->FindWindow<ShowTipsUI>("ShowTipsUI") : nullptr;
        if (tips && slot >= 0 && slot < static_cast<int>(shares.size()))
            tips->AddGoodNum(shares[static_cast<std::size_t>(slot)]);
    });
}

// --- After the show: check screen, reward screen, theme scene ---

void HomeSceneRoot::OpenModelCheck() {
    auto* check = Windows() ? dynamic_cast<CheckModelUI*>(Windows()->Open("CheckModelUI", setRow_->model)) : nullptr;
    if (!check) return;
    engine::Ref<HomeSceneRoot> self = this;
    if (check->uIScreenBlur)
        check->uIScreenBlur->onBlurFinished = [self] {
            if (self) self->OnModelCheckShown();
        };
    check->OnRestartSet = [self] {
        if (self) self->OnModelCheckRestart();
    };
}

void HomeSceneRoot::OnModelCheckShown() {
    SetShowModelCameraActive(true);
    // The check screen's camera draws the Npc layer, so the model has to move there. Leaving the
    // reward screen puts it back on Default.
    if (modelRoot) GameUtils::SetLayerRecursively(*modelRoot->gameObject(), engine::LayerMask::NameToLayer("Npc"));
    // With a centre at 1.2 the baked mesh is set to local y -1.2 and the model instance drops by
    // 1.2. The second step is relative, so a repeated call would lower the instance again unless
    // its position was restored in between.
    if (builtMeshCenterY_ > 0.0f) {
        if (builtMesh_) builtMesh_->transform()->SetLocalPosition({0.0f, -builtMeshCenterY_, 0.0f});
        if (modelInstance_) {
            engine::Transform* model = modelInstance_->transform();
            model->SetLocalPosition(model->localPosition() - engine::Vector3(0.0f, builtMeshCenterY_, 0.0f));
        }
    }
    auto* check = Windows() ? Windows()->FindWindow<CheckModelUI>("CheckModelUI") : nullptr;
    if (!check) return;
    check->modelRoot = modelRoot;
    check->target = modelRootParent ? modelRootParent->transform() : nullptr;
    if (ShowModelCamera && check->targetImage)
        ShowModelCamera->targetTexture = dynamic_cast<engine::RenderTexture*>(check->targetImage->texture.get());
}

void HomeSceneRoot::OnModelCheckRestart() {
    SetShowModelCameraActive(false);
    // Without a gained key the flow ends in the reward screen; with one it leads to the theme
    // scene.
    if (Session().keyGained <= 0) {
        ShowModelRewardUI();
        return;
    }
    const int theme = modelRow_ ? modelRow_->theme : 0;
    GameHost* host = GameHost::Get();
    if (!host) return;
    host->ShowThemeSwitchUI(theme, [theme] {
        if (Windows()) Windows()->Close("CheckModelUI");
        auto args = std::make_shared<SceneSwitchArgs>("", std::any(), ThemeSceneMode::FinishSet);
        // The lambda holds its own share of the arguments, so they outlive this callback while a
        // download is running.
        const auto enter = [theme, args] {
            if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) scenes->EnterThemeScene(theme, args);
        };
        ResPackageMgr* packages = ResPackageMgr::Instance();
        // The download step applies when hot update is on and a package manager exists. Otherwise
        // the scene is entered directly.
        if (HotUpdateConfig::hotUpdate && packages)
            packages->DownloadThemeRes(theme, enter);
        else
            enter();
    });
}

void HomeSceneRoot::ShowModelRewardUI() {
    // Keeps the world pose under the new parent, so the model does not jump.
    if (modelRootParent && showModelRoot) modelRootParent->transform()->SetParent(showModelRoot.get(), true);
    auto* reward = Windows() ? dynamic_cast<ModelRewardUI*>(Windows()->Open("ModelRewardUI")) : nullptr;
    if (!reward) return;
    engine::Ref<HomeSceneRoot> self = this;
    // Once the blur calls back, the model instance returns to the position in its ModelInfo,
    // undoing the check screen's offset, and then the parent is hidden.
    reward->SetUIScreenBlurCallBack([self] {
        if (!self) return;
        if (self->modelInstance_)
            if (auto* info = self->modelInstance_->GetComponent<ModelInfo>())
                self->modelInstance_->transform()->SetLocalPosition(info->position);
        self->EnterFinishLayout();
        self->SetModelRootParentActive(false);
    });
    // Both windows are closed because the reward screen can be reached with or without the check
    // screen.
    reward->OnExitAction = [self] {
        if (!self) return;
        if (Windows()) {
            Windows()->Close("ModelRewardUI");
            Windows()->Close("CheckModelUI");
        }
        if (self->modelRoot)
            GameUtils::SetLayerRecursively(*self->modelRoot->gameObject(), engine::LayerMask::NameToLayer("Default"));
        self->ReturnToHomeView();
    };
}

// Undoes the finish layout: bags and start node return, the main UI comes back and the saved pose
// is restored. The model itself reappears after the short delay in SetModelRootParentActive.
void HomeSceneRoot::ReturnToHomeView() {
    SetShowModelCameraActive(false);
    SetModelRootParentActive(true);
    StartBagDrop();
    // The finish path in ShowLoadedModel skipped this bake, so the outline of the unbuilt parts is
    // made here.
    BakeUnbuiltBricks();
    if (finishShowCfg) finishShowCfg->RemoveTalkItem();
    if (mainUI_) {
        mainUI_->SetActive(true);
        mainUI_->StartReward();
    }
    RestoreSavedPose();
    if (PowerMgr* power = PowerMgr::Instance()) power->ApplySavedUnlimitedTime();
}

} // namespace Game::UI
