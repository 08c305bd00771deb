/*
 * Brings a built theme scene to life: each set node becomes either a finished, clickable model or
 * an outlined silhouette, with a floating button that fits the player's progress. Init reads the
 * scene arguments and the set list, then PlaceSet chooses per node between a ready merged mesh and
 * one baked from bricks. Button clicks lead to claiming a reward, going home to build, or the
 * check window. A finished model can also be lent to the detail view, and RestoreCheckThemeModel
 * must run to bring it back. The scene mode is shared state that decides whether buttons are made
 * and models registered.
 */
#include "game/collection/ThemeSceneRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/activities/CardBoxMgr.h"
#include "game/build/BrickFactory.h"
#include "game/build/Bricks.h"
#include "game/build/Building.h"
#include "game/build/ModelInfo.h"
#include "game/build/StageRoot.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/ModelEventClick.h"
#include "game/collection/ModelOutline.h"
#include "game/collection/ThemeCameraOpt.h"
#include "game/collection/ThemeLogicScene.h"
#include "game/collection/ThemeModelBaker.h"
#include "game/collection/ThemeModelRoot.h"
#include "game/collection/ThemeShowModel.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GameHost.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/effects/Billboard.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/SetBoxArt.h"

#include <algorithm>
#include <charconv>

namespace Game::UI {

namespace {

const SetData* SetRecord(int setId) {
    return PlayerAccess::Player() ? PlayerAccess::Player()->GetSetData(setId) : nullptr;
}

// Ownership means being listed in openSets, which is separate from the set's own record; without
// player data nothing counts as owned.
bool Owns(int setId) {
    const PlayerData* data = PlayerAccess::Data();
    return data && std::find(data->openSets.begin(), data->openSets.end(), setId) != data->openSets.end();
}

// The number after the first "Root" of a model object's name, 0 without one.
int SetIdOf(const std::string& name) {
    const std::size_t at = name.find("Root");
    if (at == std::string::npos) return 0;
    int id = 0;
    // The 4 skips the letters of Root. Parsing stops at the first character that is not a digit,
    // so Root12(Clone) gives 12, and a name with no digits there leaves id at 0.
    std::from_chars(name.data() + at + 4, name.data() + name.size(), id);
    return id;
}

void PlayUISound(const std::string& clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

// Covers inactive children as well, and reuses an outline already on a renderer so that a second
// pass does not stack another one. Refresh comes last, once all the settings are in place.
void OutlineMeshes(engine::GameObject& object) {
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto* outline = renderer->GetComponent<ModelOutline>();
        if (!outline) outline = renderer->gameObject()->AddComponent<ModelOutline>();
        outline->highlighted = true;
        outline->outlineWidth = 0.2f;
        outline->outlineQuality = OutlineQuality::Fastest;
        outline->combineMeshes = true;
        outline->outlineColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        outline->outlineIndependent = true;
        outline->Refresh();
    }
}

// Takes inactive children too, so bricks that are shown later do not come back with working
// colliders.
void DisableColliders(engine::GameObject& object) {
    for (engine::BoxCollider* box : object.GetComponentsInChildren<engine::BoxCollider>(true)) box->SetEnabled(false);
    for (engine::MeshCollider* mesh : object.GetComponentsInChildren<engine::MeshCollider>(true))
        mesh->SetEnabled(false);
}

// The bricks of a stage root set up for the bake; a finished set keeps two-material bricks apart.
void CollectBakeList(StageRoot& stage, bool finished, std::vector<engine::GameObject*>& list) {
    if (finished) stage.gameObject()->SetActive(true);
    for (BE::Building* brick : stage.gameObject()->GetComponentsInChildren<BE::Building>(true)) {
        for (engine::MeshRenderer* renderer :
             brick->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
            renderer->gameObject()->tag = "Builded";
            renderer->receiveShadows = false;
            // RebuildFromBricks gives stickered bricks a second material, so in a finished set
            // they fail the size test and stay separate objects. An unfinished set takes every
            // renderer, since its silhouette does not need the stickers.
            if (!finished || renderer->sharedMaterials.size() == 1) list.push_back(renderer->gameObject());
        }
    }
}

void SetLayer(engine::GameObject& object, const char* layer) {
    SetBoxArt::SetLayerRecursively(object, engine::LayerMask::Register(layer));
}

} // namespace

// Does nothing unless the current scene logic is a ThemeLogicScene. The order matters: args_ must
// be set before PlaceModels because Mode() steers buttons and registration, and themeId_ and the
// set list must be ready because placing and counting models read them.
void ThemeSceneRoot::Init(int themeId) {
    SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    auto* logic = scenes ? dynamic_cast<ThemeLogicScene*>(scenes->CurrentLogic()) : nullptr;
    if (!logic) return;
    // A node remembered by ArrivalCheck in an earlier run is destroyed before the models are
    // placed again.
    if (currentModelObject_) {
        engine::Destroy(currentModelObject_.get());
        currentModelObject_ = nullptr;
    }
    args_ = logic->SwitchArgs();
    themeId_ = themeId;
    BuildSetList();
    if (GameHost* host = GameHost::Get()) AddToCameraStackList(host->UICamera().get());
    PlaceModels();
    modelCanClick = true;
    // In this mode the drag control is switched off after placement, and CreateSetButton makes no
    // buttons either.
    if (Mode() == ThemeSceneMode::FinishSet) SetThemeCameraOpt(false);
}

ThemeSceneMode ThemeSceneRoot::Mode() const { return args_ ? args_->mode : ThemeSceneMode::None; }

// Starts from an empty list and keeps the ids whose model row exists and names a model. If the
// managers or the theme's ids are not available, the list stays empty.
void ThemeSceneRoot::BuildSetList() {
    setList_.clear();
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    const std::vector<std::int32_t>* sets = boxes ? boxes->GetThemeSetIds(themeId_) : nullptr;
    if (!sets || !tables) return;
    for (const std::int32_t id : *sets) {
        const Model_TableItem* model = tables->modelTable.GetItemByID(id);
        if (model && !model->model.empty()) setList_.push_back(id);
    }
}

void ThemeSceneRoot::PlaceModels() {
    if (!modelRoot) return;
    if (!GameUtils::CanLoadScene(engine::Format("ThemeScene{0}", themeId_))) return;
    // Holds its own copy of the child list, so the loop does not depend on the live one while
    // PlaceSet adds objects below the nodes.
    const std::vector<engine::Transform*> nodes = modelRoot->children();
    for (engine::Transform* node : nodes) PlaceSet(*node);
}

// Chooses by two questions: is the set finished, and does the node hold a ready mesh named
// Fbx{id}? Finished sets get their bricks rebuilt either way; an unfinished set with a ready mesh
// only needs an outline, and one without goes through the bake. A node without ModelInfo is
// skipped and not counted.
void ThemeSceneRoot::PlaceSet(engine::Transform& node) {
    auto* info = node.gameObject()->GetComponentInChildren<ModelInfo>();
    if (!info) return;
    engine::GameObject& model = *info->gameObject();
    const int setId = SetIdOf(model.name);
    engine::Transform* merged = node.Find(engine::Format("Fbx{0}", setId));
    const SetData* record = SetRecord(setId);
    if (record && record->isFinish) {
        RebuildFromBricks(model, true, node, setId, merged != nullptr);
        // Without a ready mesh, BakeStages has already done the arrival check and made the baked
        // result clickable, so doing it here again would add a second collider and click handler.
        if (!merged) return;
        ArrivalCheck(node, setId);
        MakeClickable(*merged->gameObject(), setId);
    } else if (merged) {
        OutlineMeshes(*merged->gameObject());
        CreateSetButton(model, setId, false);
        DisableColliders(model);
        RegisterModel(model, setId);
        CountLoadedModel();
    } else {
        RebuildFromBricks(model, false, node, setId, false);
    }
}

// Swaps each placeholder for a real brick with its material, then bakes, adds the button, turns
// off the brick colliders and registers the model. A brick whose row, asset, material or renderer
// is missing is skipped and the rest go on.
void ThemeSceneRoot::RebuildFromBricks(engine::GameObject& model, bool finished, engine::Transform& node, int setId,
                                       bool preMerged) {
    for (Bricks* placeholder : model.GetComponentsInChildren<Bricks>(true)) {
        // The ready mesh already stands for the plain bricks, so only those with a sticker are
        // created on top of it.
        if (preMerged && !placeholder->stickerMat) continue;
        const BrickKind kind = placeholder->Kind();
        const Bricks_TableItem* row = BrickFactory::FindBrick(kind.designId);
        if (!row) continue;
        engine::GameObject* brick = BrickFactory::InstantiateInPlaceOf(*row, *placeholder->transform());
        if (!brick) {
            engine::Debug::LogError("brick asset " + row->prefab + " not found");
            continue;
        }
        engine::Material* material = BrickFactory::FindMaterial(kind.matId);
        engine::MeshRenderer* renderer = material ? BrickFactory::FirstRenderer(*brick) : nullptr;
        if (!renderer) continue;
        renderer->SetSharedMaterial(material);
        if (!placeholder->stickerMat) continue;
        // Must follow SetSharedMaterial: the list then holds the brick's material first and the
        // sticker second, and that count of two is what CollectBakeList uses to keep the brick out
        // of a finished bake.
        renderer->sharedMaterials.push_back(placeholder->stickerMat);
        renderer->transform()->SetLocalScale(renderer->transform()->localScale() * kStickerScale);
    }
    if (!preMerged) BakeStages(model, node, setId, finished);
    CreateSetButton(model, setId, finished);
    DisableColliders(model);
    RegisterModel(model, setId);
    CountLoadedModel();
}

// Gathers the bricks of all the stages into one list and merges them. With no baker, no bricks or
// a list the baker refuses, it returns early, leaving the model unmerged and without click or
// outline.
void ThemeSceneRoot::BakeStages(engine::GameObject& model, engine::Transform& node, int setId, bool finished) {
    std::vector<engine::GameObject*> list;
    for (StageRoot* stage : model.GetComponentsInChildren<StageRoot>()) CollectBakeList(*stage, finished, list);
    auto* baker = node.gameObject()->GetComponentInChildren<ThemeModelBaker>(true);
    if (!baker || list.empty() || !baker->AddDeleteGameObjects(list, true)) return;
    engine::GameObject* result = baker->Apply(finished); // a silhouette is drawn in one colour
    auto* renderer = result->GetComponentInChildren<engine::MeshRenderer>(true);
    if (finished) {
        ArrivalCheck(node, setId);
        if (renderer) MakeClickable(*renderer->gameObject(), setId);
    } else {
        OutlineMeshes(*result);
        // The model object of an owned but unfinished set is hidden once its outlined silhouette
        // exists; a set not yet owned keeps it active.
        if (Owns(setId)) model.SetActive(false);
    }
    // Comes last, after the result has been outlined or made clickable.
    baker->ClearBake();
}

// The collider uses the very mesh that is drawn, so clicks follow the visible shape. It has to sit
// on the same object as the mesh filter; without a filter the collider gets no mesh.
void ThemeSceneRoot::MakeClickable(engine::GameObject& object, int setId) {
    auto* collider = object.AddComponent<engine::MeshCollider>();
    if (auto* filter = object.GetComponent<engine::MeshFilter>()) collider->sharedMesh = filter->sharedMesh;
    collider->SetEnabled(true);
    auto* click = object.AddComponent<ModelEventClick>();
    click->modelId = setId;
    click->modelClickScene = ModelClickScene::ThemeScene;
}

// Acts for just one set, the one the session state names as finished. Its whole node is remembered
// so that the next Init or OnDestroy can destroy it, and its ThemeModelRoot is started.
void ThemeSceneRoot::ArrivalCheck(engine::Transform& node, int setId) {
    PlayerMgr* player = PlayerAccess::Player();
    if (!player || setId != player->GetFinishSessionState().modelID) return;
    currentModelObject_ = node.gameObject();
    if (auto* arrival = node.GetComponent<ThemeModelRoot>()) arrival->Init();
}

// Finished with the reward open gives the reward button, unfinished and owned the build button,
// unfinished and not owned the get button. A finished set whose reward is taken, or that has no
// record, leaves path empty and gets no button.
void ThemeSceneRoot::CreateSetButton(engine::GameObject& model, int setId, bool finished) {
    if (Mode() == ThemeSceneMode::FinishSet) return;
    const SetData* record = SetRecord(setId);
    std::string path;
    if (finished && record && !record->isGetReward)
        path = kRewardButton;
    else if (!finished)
        path = Owns(setId) ? kBuildButton : kGetButton;
    // From Root{id} the first parent is Model and the second the set node, whose child Button
    // holds the floating button.
    engine::Transform* holder = model.transform()->parent() ? model.transform()->parent()->parent() : nullptr;
    engine::Transform* buttonNode = holder ? holder->Find("Button") : nullptr;
    ResourceMgr* resources = ResourceMgr::Instance();
    if (path.empty() || !buttonNode || !resources) return;
    engine::GameObject* button = resources->InstantiateUnder(path, buttonNode);
    if (!button) return;
    button->transform()->SetLocalPosition(engine::Vector3(0.0f));
    if (engine::Transform* child = button->transform()->Find("ModelBtn")) {
        if (auto* control = child->GetComponent<engine::ui::Button>()) {
            control->onClick.RemoveAllListeners();
            engine::Ref<ThemeSceneRoot> self(this);
            engine::Ref<engine::GameObject> owner(button);
            // The listener can outlive both objects, so it holds references and tests self before
            // use. The finished flag is fixed when the button is made, whereas OnSetButton asks
            // for ownership anew at each click.
            control->onClick.AddListener([self, owner, setId, finished] {
                if (self) self->OnSetButton(owner.get(), setId, finished);
            });
        }
    }
    button->AddComponent<Billboard>()->OverrideTargetCamera = MainCamera;
}

void ThemeSceneRoot::OnSetButton(engine::GameObject* button, int setId, bool finished) {
    PlayUISound("click");
    if (finished)
        ClaimSetReward(button, setId);
    else if (Owns(setId))
        EnterHomeToBuild(setId);
    else
        ShowCheckThemeModelUI(setId);
}

// The set id is stored before the switch screen starts, so that it is in the player data by the
// time the callback loads the home scene.
void ThemeSceneRoot::EnterHomeToBuild(int setId) {
    if (PlayerData* data = PlayerAccess::Data()) data->SetCurSetID(setId);
    GameHost* host = GameHost::Get();
    if (!host) return;
    host->ShowSwitchUI([] {
        if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) scenes->EnterHomeScene(0, nullptr, false);
    });
}

void ThemeSceneRoot::ClaimSetReward(engine::GameObject* button, int setId) {
    PlayerMgr* player = PlayerAccess::Player();
    SetData* record = player ? player->GetSetData(setId) : nullptr;
    // The flag makes the reward a one-time payment: a second click finds isGetReward true and
    // skips straight to removing the button. The flag is set before SaveSetData so that the saved
    // record includes it.
    if (record && !record->isGetReward) {
        player->AddReward(ItemType::DIAMOND, 1, RewardSource::ThemeModel, true);
        record->isGetReward = true;
        player->GetPlayerData()->SaveSetData(setId);
        TableMgr* tables = TableMgr::Instance();
        const Theme_TableItem* theme = tables ? tables->themeTable.GetItemByID(themeId_) : nullptr;
        // Reporting needs the theme's row; without it the reward is still paid and saved, and just
        // the event is dropped.
        if (AnalyticsReports* analytics = AnalyticsReports::Get(); analytics && theme) {
            analytics->ReportEvent("brick_claim_series_reward",
                                   {{"type", theme->themeType == 1 ? "1" : "2"},
                                    {"state", "2"},
                                    {"chapter", std::to_string(theme->chapter)},
                                    {"series", std::to_string(themeId_)},
                                    {"reward", "2"},
                                    {"number", "1"},
                                    {"player_level", std::to_string(player->GetPlayerLevel())}});
        }
    }
    if (button) engine::Destroy(button);
}

// Gives back the drag control that ShowCheckThemeModelUI took away, then replaces the set's
// button. Ownership must already be recorded at this point, because CreateSetButton asks Owns to
// choose build over get. A model that was not registered, as in modes other than Normal, ends the
// method after the first step.
void ThemeSceneRoot::OnModelBuySuccess(int setId) {
    SetThemeCameraOpt(true);
    engine::GameObject* model = SetModel(setId);
    if (!model) return;
    engine::Transform* holder = model->transform()->parent() ? model->transform()->parent()->parent() : nullptr;
    if (engine::Transform* buttonNode = holder ? holder->Find("Button") : nullptr) {
        for (engine::Transform* child : buttonNode->children()) engine::Destroy(child->gameObject());
    }
    CreateSetButton(*model, setId, false);
    engine::Transform* parent = model->transform()->parent();
    if (auto* click = parent ? parent->gameObject()->GetComponentInChildren<ModelEventClick>(true) : nullptr)
        engine::Destroy(click);
}

void ThemeSceneRoot::RegisterModel(engine::GameObject& model, int setId) {
    if (Mode() != ThemeSceneMode::Normal) return;
    // A set id that is already present keeps its first model, as try_emplace does not overwrite.
    setModels_.try_emplace(setId, &model);
}

engine::GameObject* ThemeSceneRoot::SetModel(int setId) const {
    const auto found = setModels_.find(setId);
    return found == setModels_.end() ? nullptr : found->second.get();
}

void ThemeSceneRoot::CountLoadedModel() {
    ++loadedModelCount_;
    if (loadedModelCount_ != static_cast<int>(setList_.size()) - 1) return;
    if (GameHost* host = GameHost::Get()) host->HideSwitchUI();
}

void ThemeSceneRoot::AddToCameraStackList(engine::Camera* camera) {
    if (MainCamera && camera) MainCamera->cameraStack.emplace_back(camera);
}

// Matches by object name instead of by pointer, and removes the first match only. Entries whose
// camera is gone are passed over.
void ThemeSceneRoot::RemoveCameraStackList(engine::Camera* camera) {
    if (!MainCamera || !camera) return;
    auto& stack = MainCamera->cameraStack;
    const auto found = std::find_if(stack.begin(), stack.end(), [camera](const engine::Ref<engine::Camera>& stacked) {
        return stacked && stacked->gameObject()->name == camera->gameObject()->name;
    });
    if (found != stack.end()) stack.erase(found);
}

// Searches the scene on each call and includes inactive objects, so a control that was switched
// off can be found and enabled again.
ThemeCameraOpt* ThemeSceneRoot::CameraOpt() const { return engine::FindObjectOfType<ThemeCameraOpt>(true); }

ThemeShowModel* ThemeSceneRoot::ShowModel() const { return engine::FindObjectOfType<ThemeShowModel>(true); }

void ThemeSceneRoot::SetThemeCameraOpt(bool enabled) {
    if (ThemeCameraOpt* control = CameraOpt()) control->SetEnabled(enabled);
}

void ThemeSceneRoot::ChangeNormalBgMat() { ChangeBgMat(engine::Format("Mat_Theme{0}", themeId_)); }

// For theme 3 this loads Mat_Theme3_1, while the normal background is Mat_Theme3.
void ThemeSceneRoot::ChangeFinishBgMat() { ChangeBgMat(engine::Format("Mat_Theme{0}_1", themeId_)); }

void ThemeSceneRoot::ChangeBgMat(const std::string& name) {
    ResourceMgr* resources = ResourceMgr::Instance();
    auto* material = resources ? resources->LoadAsset<engine::Material>("ThemeSceneBgMaterial/" + name) : nullptr;
    // A failed load leaves the current background and bgMaterial_ as they were.
    if (!material) return;
    bgMaterial_ = material;
    // Two steps up, past Diorama, is the scene root that has the plane as a direct child.
    engine::Transform* holder = transform()->parent() ? transform()->parent()->parent() : nullptr;
    engine::Transform* plane = holder ? holder->Find("BGPlane01") : nullptr;
    if (auto* renderer = plane ? plane->GetComponent<engine::MeshRenderer>() : nullptr)
        renderer->SetSharedMaterial(material);
}

void ThemeSceneRoot::ShowCheckThemeModelUI(int setId) {
    SetThemeCameraOpt(false);
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("CheckThemeModelUI", setId);
}

// Moves the real model node, not a copy, under the detail camera and opens the check window on it.
// The lookups it cannot do without are tested before anything is moved, so a failure there leaves
// the scene unchanged.
void ThemeSceneRoot::ShowCheckThemeModelFinishUI(int setId, engine::Transform* clicked) {
    ThemeShowModel* show = ShowModel();
    auto* node = clicked ? clicked->gameObject()->GetComponentInParent<ThemeModelRoot>(true) : nullptr;
    if (!show || !node || !node->modelRoot || !show->modelRoot) return;
    auto* collider = clicked->gameObject()->GetComponentInChildren<engine::MeshCollider>(true);
    auto* info = node->modelRoot->gameObject()->GetComponentInChildren<ModelInfo>(true);
    const engine::Vector3 scale = info ? info->scale : engine::Vector3(1.0f);
    // Read before the node is moved and rescaled, while the bounds still describe the model in its
    // place in the row.
    const float halfHeight = collider ? collider->bounds().extents.y : 0.0f;
    engine::Transform* lent = node->modelRoot.get();
    lent->SetParent(show->modelRoot.get(), false);
    // Lowers the model by half its scaled height so that it turns about its middle: a half height
    // of 3 at scale 1.5 gives y -4.5. Without a collider the offset is 0.
    lent->SetLocalPosition(engine::Vector3(0.0f, -halfHeight * scale.y, 0.0f));
    lent->SetLocalEulerAngles(engine::Vector3(0.0f));
    lent->SetLocalScale(scale);
    if (show->camera) show->camera->gameObject()->SetActive(true);
    if (ThemeCameraOpt* control = CameraOpt()) control->SetEnabled(false);
    // The detail camera draws this layer alone and the main camera leaves it out, so the lent
    // model shows up in one view.
    SetLayer(*lent->gameObject(), "Npc");
    engine::Transform* reward = lent->Find("ThemeModelRewardBtn(Clone)");
    detail_ = {node, reward ? reward->gameObject() : nullptr};
    if (detail_.rewardButton) detail_.rewardButton->SetActive(false);
    UIMgr* windows = UIMgr::Instance();
    auto* check = windows ? dynamic_cast<CheckModelUI*>(windows->Open("CheckModelUI", setId)) : nullptr;
    if (!check) return;
    // The check screen turns the lent model and shows what the detail camera draws.
    check->modelRoot = show->modelRoot;
    check->target = show->rotRoot;
    if (show->camera && check->targetImage)
        show->camera->targetTexture = dynamic_cast<engine::RenderTexture*>(check->targetImage->texture.get());
    engine::Ref<ThemeSceneRoot> self = this;
    check->OnRestartSet = [self] {
        if (self) self->RestoreCheckThemeModel();
    };
}

// Undoes the loan: closes the window, returns the model to its set node, resets the turntable and
// hands control back to the drag camera. Each part is tested on its own, so one that is gone does
// not stop the others from being restored.
void ThemeSceneRoot::RestoreCheckThemeModel() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Close("CheckModelUI");
    if (detail_.rewardButton) detail_.rewardButton->SetActive(true);
    ThemeShowModel* show = ShowModel();
    if (ThemeModelRoot* node = detail_.node.get(); node && node->modelRoot) {
        engine::Transform* lent = node->modelRoot.get();
        SetLayer(*lent->gameObject(), "Default");
        lent->SetParent(node->transform(), false);
        // These are the values the node had when AddSetNode created it, so the model lands exactly
        // where it stood in the row.
        lent->SetLocalScale(engine::Vector3(1.0f));
        lent->SetLocalPosition(engine::Vector3(0.0f));
        lent->SetLocalEulerAngles(engine::Vector3(0.0f));
    }
    if (show && show->modelRoot) {
        // Clears the turning and scaling left from this visit, so the next lent model starts
        // upright and at its own size.
        show->modelRoot->SetLocalScale(engine::Vector3(1.0f));
        show->modelRoot->SetLocalEulerAngles(engine::Vector3(0.0f));
    }
    if (show && show->rotRoot) show->rotRoot->SetLocalEulerAngles(engine::Vector3(0.0f));
    if (show && show->camera) {
        show->camera->gameObject()->SetActive(false);
        show->camera->targetTexture = nullptr;
    }
    if (ThemeCameraOpt* control = CameraOpt()) control->SetEnabled(true);
    // Forgets the lent node, so another call does not move it again.
    detail_ = {};
}

// Destroys the registered models, testing each reference first because one may already be gone,
// and then the node remembered by ArrivalCheck.
void ThemeSceneRoot::OnDestroy() {
    for (auto& [id, model] : setModels_)
        if (model) engine::Destroy(model.get());
    setModels_.clear();
    if (currentModelObject_) engine::Destroy(currentModelObject_.get());
}

} // namespace Game::UI
