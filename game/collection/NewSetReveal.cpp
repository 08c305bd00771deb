/*
 * Reveals a newly obtained set: it loads the set's box, lets it spin and be turned by hand, and
 * then returns to the place the set came from. BeginReveal has to run first, since the parameter
 * it keeps decides both the model that is loaded and the route back. The spin is a tween on
 * setBoxRoot, while dragging turns the box beneath it, so the two rotations add up instead of
 * overwriting each other. The window's end undoes the camera stacking and kills the tween.
 */
#include "game/collection/NewSetReveal.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Input.h"
#include "game/activities/CardBoxMgr.h"
#include "game/collection/FlyBoxUI.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/MainUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SetBoxArt.h"

namespace Game::UI {

namespace {

// Compared with a squared length, so it stands for a move of 1e-5 pixels and filters out a pointer
// at rest.
constexpr float kMinSquaredMove = 1e-10f;

} // namespace

void NewSetReveal::BeginReveal(const std::any& param) {
    // A parameter of another type, or none, leaves args_ as it was.
    if (const auto* args = std::any_cast<NewSetPopupArgs>(&param)) args_ = *args;
    homeRoot_ = engine::FindObjectOfType<HomeSceneRoot>();
    themeRoot_ = engine::FindObjectOfType<ThemeSceneRoot>();
    if (homeRoot_) homeRoot_->AddToCameraStackList(NewSetCamera.get());
    if (themeRoot_) themeRoot_->AddToCameraStackList(NewSetCamera.get());
}

// Goes from set id to set row to model row and gives null as soon as one link is missing.
const Model_TableItem* NewSetReveal::RevealedModel() const {
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = tables ? tables->setTable.GetItemByID(args_.setId) : nullptr;
    return set ? tables->modelTable.GetItemByID(set->model) : nullptr;
}

void NewSetReveal::LoadSetBox(const std::string& layer) {
    const Model_TableItem* model = RevealedModel();
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!model || !resources || !setBoxRoot || !SetBoxArt::EnsureUiBox(model->id)) return;
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(model->id);
    // The load can finish after the window is gone. The callback therefore holds a checked
    // reference instead of a bare this, and destroys the box that nobody would own any more.
    engine::Ref<NewSetReveal> self(this);
    const int target = engine::LayerMask::Register(layer);
    resources->InstantiateModelAsync(SetBoxArt::BoxPath(model->id), setBoxRoot.get(),
                                     [self, target](engine::GameObject* box) {
                                         if (!box) return;
                                         if (!self) {
                                             engine::Destroy(box);
                                             return;
                                         }
                                         SetBoxArt::SetLayerRecursively(*box, target);
                                         self->OnBoxLoaded(box);
                                     });
}

void NewSetReveal::OnBoxLoaded(engine::GameObject* box) {
    // A later load replaces the earlier box; the comparison keeps a box that is delivered twice
    // from being destroyed.
    if (box_ && box_.get() != box) engine::Destroy(box_.get());
    box_ = box;
    box->transform()->SetLocalEulerAngles(engine::Vector3(90.0f, 90.0f, 0.0f));
}

// Looks up the theme before touching a label, so on false both texts are unchanged.
bool NewSetReveal::ShowNames(const Model_TableItem& model) {
    TableMgr* tables = TableMgr::Instance();
    const Theme_TableItem* theme = tables ? tables->themeTable.GetItemByID(model.theme) : nullptr;
    if (!theme) return false;
    if (themeTxt) themeTxt->SetText(LocalizationMgr::GetThemeText(theme->tid_name));
    if (nameTxt) nameTxt->SetText(LocalizationMgr::GetNameText(model.tid_name));
    return true;
}

// An index out of range or an empty slot is ignored.
void NewSetReveal::ShowEntry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) list[index]->SetActive(true);
}

void NewSetReveal::BoxShowFinish() {
    // Opens the gate in OnUpdate: until this is set, pointer input does not turn the box.
    boxShown_ = true;
    if (skipBtn) skipBtn->gameObject()->SetActive(false);
    if (!setBoxRoot) return;
    // FastBeyond360 permits a full turn, which the shortest path would reduce to none. Linear
    // easing with incremental loops keeps the speed even from one turn to the next. The loop count
    // of -1 means it runs until it is killed.
    engine::tween::LocalRotate(setBoxRoot.get(), engine::Vector3(-360.0f, 0.0f, 0.0f), kSpinSeconds,
                               engine::tween::RotateMode::FastBeyond360)
        ->SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Incremental);
}

void NewSetReveal::OnUpdate() {
    UIObject::OnUpdate();
    if (!boxShown_ || !box_ || !setBoxRoot) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    const engine::Vector3 at(pointer.x, pointer.y, 0.0f);
    if (engine::Input::GetMouseButtonDown(0)) {
        // The spin rests while the button is held and resumes from the same angle on release.
        engine::tween::TweenManager::Pause(setBoxRoot.get());
        lastPointer_ = at;
        dragging_ = true;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        dragging_ = false;
        engine::tween::TweenManager::Play(setBoxRoot.get());
    } else if (dragging_ && engine::Input::GetMouseButton(0)) {
        const engine::Vector3 moved = at - lastPointer_;
        if (glm::dot(moved, moved) >= kMinSquaredMove)
            box_->transform()->Rotate(
                engine::Vector3(0.0f, -(at.x - lastPointer_.x) * rotateSpeed * engine::Time::deltaTime(), 0.0f));
        // Stored on each frame of the drag, so the next turn covers only the move since this one.
        lastPointer_ = at;
    }
}

// Clears both rotations, the tween's on the root and the hand's on the box.
void NewSetReveal::ResetAngles() {
    if (setBoxRoot) setBoxRoot->SetLocalEulerAngles(engine::Vector3(0.0f));
    if (box_) box_->transform()->SetLocalEulerAngles(engine::Vector3(90.0f, 0.0f, -90.0f));
}

void NewSetReveal::ShowMainButtons() {
    UIMgr* windows = UIMgr::Instance();
    if (auto* main = windows ? windows->FindWindow<MainUI>() : nullptr; main && main->btnRoot)
        main->btnRoot->SetActive(true);
}

// Missing player data counts as 0 sets.
int NewSetReveal::OwnedSets() {
    const PlayerData* data = PlayerMgr::Instance() ? PlayerMgr::Instance()->GetPlayerData() : nullptr;
    return data ? static_cast<int>(data->openSets.size()) : 0;
}

// Routes the end of the reveal by the set's source. The two purchase sources bring the menu back
// and do not close the window here, and withStory matters to them alone; sources without a case of
// their own get the main screen's buttons back.
void NewSetReveal::ReturnBySource(bool withStory) {
    UIMgr* windows = UIMgr::Instance();
    switch (args_.source) {
    case NewSetSource::BuyLimitedSale:
    case NewSetSource::BuyTreasureChest:
        if (auto* menu = windows ? windows->FindWindow<MenuUI>() : nullptr) menu->SetMenuUiActive(true);
        if (!withStory) break;
        // The counts are compared for equality, so the dialogue and the guide are each tied to one
        // exact number of owned sets.
        if (OwnedSets() == kStorySetCount) {
            if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(5);
        } else if (OwnedSets() == kGuideSetCount) {
            if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(9);
        }
        break;
    case NewSetSource::ThemeScene:
        // The theme scene learns of the new set before this window starts to close.
        if (themeRoot_) themeRoot_->OnModelBuySuccess(args_.setId);
        Close();
        break;
    case NewSetSource::SpinUI:
    case NewSetSource::BattlePassUI:
        Close();
        break;
    case NewSetSource::NewYorkGift:
        break;
    default:
        ShowMainButtons();
        break;
    }
}

void NewSetReveal::HideReveal() {
    for (const auto& part : {boxRoot, nameRoot})
        if (part) part->gameObject()->SetActive(false);
}

// False means that nothing flies, because the box has not loaded or the window did not open, and
// the caller has to go on without it.
bool NewSetReveal::FlyBox() {
    UIMgr* windows = UIMgr::Instance();
    if (!box_ || !windows) return false;
    // The cast also covers a failed Open, as a null pointer stays null.
    auto* fly = dynamic_cast<FlyBoxUI*>(windows->Open("FlyBoxUI"));
    if (!fly) return false;
    fly->SetBoxReward(box_.get(), false, true, args_.source);
    return true;
}

// Mirrors BeginReveal by taking the camera off both roots, and ends the endless spin, which would
// otherwise outlive the window's use of its target.
void NewSetReveal::OnUIDestroy() {
    if (CardBoxMgr* boxes = CardBoxMgr::Instance()) boxes->ClearChosenCards();
    if (homeRoot_) homeRoot_->RemoveCameraStackList(NewSetCamera.get());
    if (themeRoot_) themeRoot_->RemoveCameraStackList(NewSetCamera.get());
    if (setBoxRoot) engine::tween::TweenManager::Kill(setBoxRoot.get());
    timeline = nullptr;
}

} // namespace Game::UI
