/*
 * Connects the build screen's buttons to the scene, the player's data and the window manager, and
 * swaps the four skins. Each skin change goes through ChangeSkin, which looks up the owned item's
 * table row and creates the prefab either at once or through an asynchronous load. A tip is spent
 * only after the stage has accepted an automatic placement; with no tips left the click leads to a
 * rewarded video, whose icon flight ends in a new tip. Callbacks that finish later hold a
 * reference to the HUD and test it before touching any member.
 */
#include "game/build/BuildingUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "game/ads/AdsMgr.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/CameraController.h"
#include "game/build/DrawingLogic.h"
#include "game/build/EffectLogic.h"
#include "game/build/RotateObject.h"
#include "game/build/SceneTown.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/NetHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <memory>

namespace Game {

namespace {

// Finds the row in the table of that name; a name other than the three tested falls through to the
// tray table.
PlayerImage_TableItem* SkinRow(const char* tableName, int id) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return nullptr;
    const std::string name = tableName;
    if (name == "InGameDrawing") return tables->inGameDrawingTable.GetItemByID(id);
    if (name == "InGameEffect") return tables->inGameEffectTable.GetItemByID(id);
    if (name == "InGameDesktop") return tables->inGameDesktopTable.GetItemByID(id);
    return tables->inGameTrayTable.GetItemByID(id);
}

void ShowNetHint(const std::string& text) {
    if (auto* hint = dynamic_cast<UI::NetHintUI*>(UIMgr::Instance()->Open("NetHintUI")))
        hint->ShowMessage(text, nullptr);
}

} // namespace

engine::RenderTexture* BuildingUI::ModelTexture() {
    // The static initialiser runs once, so the loader is registered before the first load and not
    // again on later calls. It answers null for paths other than the model texture's.
    static const bool registered = [] {
        engine::Resources::RegisterLoader<engine::RenderTexture>(
            [](const std::string& path) -> std::unique_ptr<engine::RenderTexture> {
                if (path != kModelTexture) return nullptr;
                return std::make_unique<engine::RenderTexture>(kModelTextureSize, kModelTextureSize, 24);
            });
        return true;
    }();
    (void)registered;
    return ResourceMgr::LoadShared<engine::RenderTexture>(kModelTexture);
}

bool BuildingUI::HasDevelopmentButtons() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void BuildingUI::Start() {
    PlayerMgr* player = PlayerMgr::Instance();
    const bool tips = player && player->IsModuleOpen(ModuleId::TipsItem);
    // The auto button exists for the player only once the tips module is open, so its label is
    // filled in just that case.
    if (autoBtn) autoBtn->gameObject()->SetActive(tips);
    if (tips) RefreshAutoLabel();
    engine::RenderTexture* texture = ModelTexture();
    // Both cameras draw into the same texture, so the book shows whichever rendered last.
    for (const auto& camera : {cameraRoot1, cameraRoot2})
        if (camera) camera->targetTexture = texture;
    if (testBtn) testBtn->SetActive(false);
    // A development build leaves the finish button as the scene has it, while the test button is
    // hidden in every build.
    if (finishBtn && !HasDevelopmentButtons()) finishBtn->SetActive(false);
}

void BuildingUI::Init() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player || !player->GetPlayerData()) return;
    const PlayerInfoData& info = player->GetPlayerData()->playerInfo;
    ChangeDrawing(info.ingameDrawing);
    ChangeDesktop(info.ingameDesktop);
    ChangeEffect(info.ingameEffect);
    ChangeTray(info.ingameTray);
}

// The texture is null when the skin was created at once and the shared model texture when it was
// loaded asynchronously.
void BuildingUI::BindDrawing(engine::GameObject& instance, engine::Texture2D* texture) {
    drawingLogic = instance.GetComponentInChildren<UI::DrawingLogic>(true);
    if (drawingLogic) drawingLogic->Init(this, texture);
}

void BuildingUI::BindEffect(engine::GameObject& instance, engine::Texture2D*) {
    effectLogic = instance.GetComponentInChildren<UI::EffectLogic>(true);
}

void BuildingUI::ChangeDrawing(int itemId) {
    ChangeSkin({AvatarPartType::Drawing, "InGameDrawing", drawingRoot.get(), &drawingSkin,
                [this](engine::GameObject& skin, engine::Texture2D* texture) { BindDrawing(skin, texture); }, false},
               itemId);
}

void BuildingUI::ChangeDesktop(int itemId) {
    ChangeSkin({AvatarPartType::Desktop, "InGameDesktop", tableRoot.get(), &desktopSkin, nullptr, false}, itemId);
}

void BuildingUI::ChangeEffect(int itemId) {
    ChangeSkin({AvatarPartType::Effect, "InGameEffect", effectRoot.get(), &effectSkin,
                [this](engine::GameObject& skin, engine::Texture2D* texture) { BindEffect(skin, texture); }, false},
               itemId);
}

void BuildingUI::ChangeTray(int itemId) {
    ChangeSkin({AvatarPartType::Tray, "InGameTray", trayRoot.get(), &traySkin, nullptr, true}, itemId);
}

// Puts the item's prefab into the slot that the descriptor points to. The item must be owned and
// have a table row, otherwise nothing new is created.
void BuildingUI::ChangeSkin(const Skin& skin, int itemId) {
    ResourceMgr* resources = ResourceMgr::Instance();
    // These skins are removed before the checks below, so an item that is not owned leaves the
    // slot empty. The tray skips this step and stays in place when a check fails.
    if (!skin.keepOnFailure && *skin.instance) {
        if (resources) resources->DestroyInstance(skin.instance->get());
        *skin.instance = nullptr;
    }
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player || !player->GetAvatarItem(skin.kind, itemId)) return;
    const PlayerImage_TableItem* row = SkinRow(skin.tableName, itemId);
    if (!row) return;
    if (HotUpdateConfig::hotUpdate) {
        // Keeps the part after the last slash: "A/B/Tray1" gives "Tray1". Without a slash
        // find_last_of returns npos, which plus 1 wraps to 0, so the whole name is kept.
        const std::string assetName = row->prefab.substr(row->prefab.find_last_of('/') + 1);
        engine::Debug::Log(assetName);
        LoadSkinAsync(skin, assetName, itemId == kInitialPackageItem);
        return;
    }
    // Only the tray can still hold an instance here, as the other slots were emptied above.
    if (*skin.instance && resources) resources->DestroyInstance(skin.instance->get());
    engine::GameObject* instance = resources ? resources->InstantiateUnder(row->prefab, skin.parent) : nullptr;
    *skin.instance = instance;
    if (instance && skin.bind) skin.bind(*instance, nullptr);
}

void BuildingUI::LoadSkinAsync(const Skin& skin, const std::string& assetName, bool fromInitialPackage) {
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!resources) return;
    // The package is chosen before the load starts: the scene package for item 9999, the template
    // package for other ids.
    if (ResPackageMgr* packages = ResPackageMgr::Instance())
        fromInitialPackage ? packages->UseScenePackage() : packages->UseTemplatePackage();
    engine::Ref<BuildingUI> self = this;
    resources->InstantiateModelAsync(assetName, skin.parent, [self, skin](engine::GameObject* instance) {
        // The slot pointer leads into this HUD, so the HUD must be found alive before the pointer
        // is followed.
        if (!self || !instance) return;
        // The slot may hold the old tray, or a skin from another load that finished in the
        // meantime; it is destroyed so that two skins don't stay under one parent.
        if (*skin.instance && ResourceMgr::Instance()) ResourceMgr::Instance()->DestroyInstance(skin.instance->get());
        *skin.instance = instance;
        if (skin.bind) skin.bind(*instance, ModelTexture());
    });
}

// Switches the camera objects first, because CameraRender picks its camera by their active flags.
void BuildingUI::ChangeCamera(bool useCamera1) {
    if (tileRoot) tileRoot->SetActive(useCamera1);
    if (cameraRoot2) cameraRoot2->gameObject()->SetActive(!useCamera1);
    if (cameraRoot1) cameraRoot1->gameObject()->SetActive(useCamera1);
    CameraRender();
}

void BuildingUI::CameraRender() {
    // Renders the first active camera and stops. If both are active, camera 2 wins because it is
    // listed first.
    for (const auto& camera : {cameraRoot2, cameraRoot1}) {
        if (!camera || !camera->gameObject()->activeSelf()) continue;
        engine::RenderSystem::backend().RenderCamera(*camera);
        return;
    }
}

void BuildingUI::ShowStep() {
    if (effectLogic) effectLogic->ShowStep();
}

void BuildingUI::SetStage(int page, int pageCount) {
    if (drawingLogic) drawingLogic->SetStage(page, pageCount);
}

void BuildingUI::FlipBook() {
    if (drawingLogic) drawingLogic->FlipBook();
}

void BuildingUI::SetExitButtonVisible(bool visible) {
    if (exitBtn) exitBtn->SetActive(visible);
}

void BuildingUI::ShowOpt(bool show) {
    // Returning early when the panel already has the wanted state avoids a needless activation.
    if (!optRoot || optRoot->activeSelf() == show) return;
    optRoot->SetActive(show);
    optShown = show;
}

void BuildingUI::RefreshAutoLabel() {
    PlayerMgr* player = PlayerMgr::Instance();
    const int tips = player ? player->GetCurrency(CurrencyType::TIPITEM) : 0;
    // With no tips left the label reads "AD", matching the click, which then offers a video
    // instead of a placement.
    if (autoTxt) autoTxt->SetText(tips > 0 ? std::to_string(tips) : "AD");
}

void BuildingUI::OnAutoClick() {
    // Ignored while a brick is selected or a reward icon is in flight, since the flying tip is not
    // yet in the balance and a click would ask for another video.
    if ((sceneTown && sceneTown->buildingSelected) || flying_ || (autoFlyObj && autoFlyObj->activeSelf())) return;
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player) return;
    if (player->GetCurrency(CurrencyType::TIPITEM) <= 0) {
        ShowTipsRewardVideoAd();
        return;
    }
    BE::BuildStageRoot* stage = sceneTown ? sceneTown->buildStageRoot.get() : nullptr;
    // The stage is asked first and the tip is spent only on success, so a refused placement costs
    // nothing. The argument is 1 when the latest tip came from a video, and the flag is cleared
    // once used.
    if (!stage || !stage->AutoBuidling(tipFromAd ? 1 : 0)) return;
    player->SpendCurrency(CurrencyType::TIPITEM, 1, true);
    tipFromAd = false;
    RefreshAutoLabel();
    StartCooldown();
}

void BuildingUI::StartCooldown() {
    if (autoBtn) autoBtn->SetInteractable(false);
    // The tween on this image is what unlocks the button again, so without the image the button is
    // unlocked at once.
    if (!cdImg) {
        if (autoBtn) autoBtn->SetInteractable(true);
        return;
    }
    cdImg->gameObject()->SetActive(true);
    cdImg->SetFillAmount(1.0f);
    engine::Ref<BuildingUI> self = this;
    // The fill runs evenly from 1 to 0 over 0.5 seconds, so it stands at one half after 0.25
    // seconds.
    engine::tween::FillAmount(cdImg.get(), 0.0f, kCooldown)->SetEase(engine::tween::Ease::Linear).OnComplete([self] {
        if (!self) return;
        if (self->autoBtn) self->autoBtn->SetInteractable(true);
        if (self->cdImg) self->cdImg->gameObject()->SetActive(false);
    });
}

void BuildingUI::ShowTipsRewardVideoAd() {
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    engine::Ref<BuildingUI> self = this;
    ads->ShowRewardVideo(static_cast<RewardAdScene>(kTipsVideoPlacement), 0, 0, 0,
                         [self](AdShowResult result, int code) {
                             if (self) self->OnTipsRewardVideoResult(result, code);
                         });
}

void BuildingUI::OnTipsRewardVideoResult(AdShowResult result, int code) {
    engine::Debug::Log(std::string("ShowTipsRewardVideoAd adsState = ") + AdShowResultName(result));
    switch (result) {
    case AdShowResult::Fail:
        ShowNetHint(LocalizationMgr::GetTextFormat("AD_loading_failed_toast", std::to_string(code)));
        break;
    case AdShowResult::NoNetWork:
        ShowNetHint(LocalizationMgr::GetText("net_failed"));
        break;
    case AdShowResult::Rewarded:
        FlyTipIcon();
        break;
    // Other results are only logged and give no tip.
    default:
        break;
    }
}

// Adds the tip when the icon lands, 1.3 seconds after the call (1.0 of delay and 0.3 of flight).
// The flag is set at the start, so the next successful placement is reported as coming from a
// video.
void BuildingUI::FlyTipIcon() {
    tipFromAd = true;
    // Without an icon or a destination there is nothing to animate, so the tip is added straight
    // away.
    if (!autoFlyObj || !autoFlyRoot) {
        if (PlayerMgr* player = PlayerMgr::Instance()) player->AddCurrency(CurrencyType::TIPITEM, 1, true);
        RefreshAutoLabel();
        return;
    }
    flying_ = true;
    // The icon is reused for later flights, so its starting position is kept and restored after
    // landing.
    const engine::Vector3 home = autoFlyObj->transform()->position();
    autoFlyObj->SetActive(true);
    engine::Ref<BuildingUI> self = this;
    engine::tween::Move(autoFlyObj->transform(), autoFlyRoot->position(), kFlyTime)
        ->SetDelay(kFlyDelay)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([self, home] {
            if (!self) return;
            // Both this flag and the icon's active state block the auto button, so both are
            // cleared on landing.
            self->flying_ = false;
            if (self->autoFlyObj) {
                self->autoFlyObj->SetActive(false);
                self->autoFlyObj->transform()->SetPosition(home);
            }
            // The balance changes before the label is refreshed, so the label shows the new count.
            if (PlayerMgr* player = PlayerMgr::Instance()) player->AddCurrency(CurrencyType::TIPITEM, 1, true);
            self->RefreshAutoLabel();
        });
}

void BuildingUI::OnLeftClick() {
    if (cameraController) cameraController->RotateLeft();
}

void BuildingUI::OnRightClick() {
    if (cameraController) cameraController->RotateRight();
}

void BuildingUI::OnResetRotClick() {
    BE::BuildStageRoot* stage = sceneTown ? sceneTown->buildStageRoot.get() : nullptr;
    // The cast gives null when the stage's rotating object is of another type; the reset is then
    // skipped, but the button is still hidden.
    if (auto* turntable = stage ? dynamic_cast<RotateObject*>(stage->rotateObj.get()) : nullptr) turntable->ResetPos();
    if (resetRotButton) resetRotButton->SetActive(false);
}

// Paging also takes the book's picture again, of the step now shown.
void BuildingUI::OnLeftBookClick() {
    if (sceneTown && sceneTown->buildStageRoot) sceneTown->buildStageRoot->AddStage(1);
    CameraRender();
}

void BuildingUI::OnRightBookClick() {
    if (sceneTown && sceneTown->buildStageRoot) sceneTown->buildStageRoot->AddStage(-1);
    CameraRender();
}

void BuildingUI::OnExitClick() { UIMgr::Instance()->Open("ExitUI"); }

void BuildingUI::OnSettingBtnClick() { UIMgr::Instance()->Open("SettingUI"); }

void BuildingUI::OnAvatarBtnClick() {
    UIObject* window = UIMgr::Instance()->Open("InGameAvatarUI");
    // The blur is requested only when the window opened and has a blur component.
    if (window && window->uIScreenBlur) window->uIScreenBlur->isBlur = true;
}

void BuildingUI::OnFinishClick() {
    // Tested at the click as well as in Start, so the handler does nothing in a release build
    // however it is called.
    if (!HasDevelopmentButtons()) return;
    if (sceneTown && sceneTown->buildStageRoot) sceneTown->buildStageRoot->FinishStage();
    if (finishBtn) finishBtn->SetActive(false);
}

// Leaves its button alone, unlike the finish handler, because Start has already hidden it.
void BuildingUI::OnTestBtnClick() {
    if (!HasDevelopmentButtons()) return;
    if (sceneTown && sceneTown->buildStageRoot) sceneTown->buildStageRoot->PassStage();
}

void BuildingUI::OnPushClick() {
    if (sceneTown) sceneTown->BuildingLandUnselect();
}

void BuildingUI::OnDelClick() {
    if (sceneTown) sceneTown->BuildingDelete();
}

} // namespace Game
