/*
 * Draws one set cell as locked, in progress or finished, and acts on a click according to that
 * state. Init binds a model row, starts the box load and picks ShowLocked or ShowOwned by whether
 * the player has stage data for the model. Those two set isLocked_ and, for locked cells, price_,
 * which OnClick and the purchase methods read later, so Init has to come first. Box loading,
 * package downloads and purchases report back through callbacks that hold a Ref to the cell and
 * test it before use.
 */
#include "game/collection/SetItemUI.h"

#include "engine/core/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListViewItem.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/collection/SetLibraryUI.h"
#include "game/collection/SetPurchase.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SetBoxArt.h"

#include <string>

namespace Game::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Report(const std::string& name, const AnalyticsReports::Properties& properties) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent(name, properties);
}

engine::GameObject* Mark(const char* name, engine::Transform* parent, engine::Vector2 at, const char* text) {
    engine::ui::Text* label = WindowBuilder::Label(name, parent, at, {200, 60}, 36, text);
    return label->gameObject();
}

} // namespace

void SetItemUI::BuildTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({960, 240});
    root.layer = SetBoxArt::kUiLayer;
    root.AddComponent<engine::ui::LoopListViewItem>()->padding = 20.0f;
    auto* face = root.AddComponent<engine::ui::Image>();
    face->color = engine::Color(1, 1, 1, 0.92f);
    root.AddComponent<engine::ui::Button>()->targetGraphic = face;
    auto* cell = root.AddComponent<SetItemUI>();
    cell->boxRoot = WindowBuilder::Rect("BoxRoot", root.transform(), {-340, 0}, {200, 200})->gameObject();
    cell->loadingIcon = Mark("LoadingIcon", cell->boxRoot->transform(), {0, 0}, "...");
    cell->nameText = WindowBuilder::Label("NameText", root.transform(), {40, 50}, {520, 70}, 48);
    // rateTxt hangs under cupRoot and costTxt under costRoot, so hiding the root takes its text
    // with it. Init for a set counts on this and lists the roots alone.
    engine::Transform* cup = WindowBuilder::Rect("CupRoot", root.transform(), {40, -50}, {520, 60});
    cell->cupRoot = cup->gameObject();
    cell->cupImg = WindowBuilder::Panel("CupImg", cup, {0, 0}, {400, 24}, engine::Color(0.3f, 0.75f, 0.35f, 1));
    cell->cupImg->type = engine::ui::ImageType::Filled;
    cell->rateTxt = WindowBuilder::Label("RateTxt", cup, {230, 0}, {120, 60}, 36);
    engine::Transform* cost = WindowBuilder::Rect("CostRoot", root.transform(), {340, -50}, {220, 80});
    cell->costRoot = cost->gameObject();
    cell->costTxt = WindowBuilder::Label("CostTxt", cost, {0, 0}, {220, 80}, 44);
    cell->finishIcon = Mark("FinishIcon", root.transform(), {360, 60}, "Done");
    cell->finishEff = Mark("FinishEff", root.transform(), {360, 0}, "*");
    cell->newIcon = Mark("NewIcon", root.transform(), {-420, 90}, "NEW");
}

void SetItemUI::Awake() {
    SetItemBase::Awake();
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

// Returns true just when the model is newly bound, owned and unfinished; a locked or finished
// model and a repeat of the bound row give false. The repeat is recognised by the row's address,
// and it keeps the present box rather than loading it again.
bool SetItemUI::Init(const Model_TableItem& model) {
    if (modelRow_ == &model) return false;
    modelRow_ = &model;
    if (nameText) nameText->SetText(LocalizationMgr::GetNameText(model.tid_name));
    // Set before the load starts, since OnBoxLoaded compares against it: model 12 expects
    // "UIPexoBox12(Clone)".
    expectedBoxName_ = engine::Format("UIPexoBox{0}(Clone)", model.id);
    if (boxInstance_) engine::Destroy(boxInstance_.get());
    boxInstance_ = nullptr;
    // Cleared first because LoadBoxArt can return before it reaches the line that shows the icon.
    SetShown(loadingIcon, false);
    LoadBoxArt();
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player || !player->GetStageData(model.id)) {
        ShowLocked();
        return false;
    }
    return ShowOwned();
}

// Needs modelRow_ to be set. The price is worked out here and kept in price_, so the amount on the
// cell is the one BuyWithCoins asks for and ReportThemeCost sends.
void SetItemUI::ShowLocked() {
    isFinished_ = false;
    isLocked_ = true;
    if (cupImg) cupImg->SetFillAmount(0.0f);
    if (rateTxt) rateTxt->gameObject()->SetActive(false);
    SetShown(costRoot, true);
    for (const auto& mark : {finishIcon, finishEff, newIcon}) SetShown(mark, false);
    if (nameText) nameText->gameObject()->SetActive(true);
    price_ = SetPurchase::PriceOf(*modelRow_);
    if (costTxt) costTxt->SetText(std::to_string(price_));
}

bool SetItemUI::ShowOwned() {
    isLocked_ = false;
    SetShown(costRoot, false);
    for (const auto& mark : {finishIcon, finishEff, newIcon}) SetShown(mark, false);
    if (nameText) nameText->gameObject()->SetActive(true);
    if (rateTxt) rateTxt->gameObject()->SetActive(true);
    PlayerMgr* player = PlayerMgr::Instance();
    // Init calls this after finding both the player and the stage data, so neither is tested
    // again.
    const StageData* stage = player->GetStageData(modelRow_->id);
    if (player->IsStageFinished(modelRow_->id)) {
        isFinished_ = true;
        if (cupImg) cupImg->SetFillAmount(1.0f);
        if (rateTxt) rateTxt->SetText("");
        SetShown(finishIcon, true);
        SetShown(finishEff, true);
        return false;
    }
    isFinished_ = false;
    const int parts = modelRow_->stage();
    // Progress is stageID over the model's part count: 3 of 4 gives 0.75 and the text "75%". A
    // count of zero gives 0 instead of a division by zero.
    const float fill = parts > 0 ? static_cast<float>(stage->stageID) / static_cast<float>(parts) : 0.0f;
    if (cupImg) cupImg->SetFillAmount(fill);
    if (rateTxt) rateTxt->SetText(engine::Format("{0:F0}%", fill * 100.0f));
    SetShown(newIcon, !stage->isLight);
    return true;
}

void SetItemUI::Init(const Set_TableItem& set, bool displayOnly) {
    setRow_ = &set;
    TableMgr* tables = TableMgr::Instance();
    const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(set.model) : nullptr;
    if (!model || Init(*model)) return;
    isDisplayOnly_ = displayOnly;
    if (!displayOnly) return;
    // Has to follow the Init of the model, whose ShowLocked and ShowOwned turn some of these parts
    // on; hiding them earlier would be undone.
    for (const auto& part : {cupRoot, costRoot, finishIcon, finishEff, newIcon}) SetShown(part, false);
}

void SetItemUI::LoadBoxArt() {
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!resources || !boxRoot || !SetBoxArt::EnsureUiBox(modelRow_->id)) return;
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(modelRow_->id);
    SetShown(loadingIcon, true);
    engine::Ref<SetItemUI> self(this);
    // The load may finish after the cell is gone. The box then has no cell to hold it, so the
    // callback destroys it.
    resources->InstantiateModelAsync(SetBoxArt::UiBoxPath(modelRow_->id), boxRoot->transform(),
                                     [self](engine::GameObject* box) {
                                         if (self)
                                             self->OnBoxLoaded(box);
                                         else if (box)
                                             engine::Destroy(box);
                                     });
}

void SetItemUI::OnBoxLoaded(engine::GameObject* box) {
    if (!box) return;
    if (box->name != expectedBoxName_) {
        engine::Destroy(box); // a late load for the model shown before
        return;
    }
    // Going from one model to another and back can bring two boxes with the expected name; the
    // later one replaces the earlier.
    if (boxInstance_) engine::Destroy(boxInstance_.get());
    boxInstance_ = box;
    SetBoxArt::SetLayerRecursively(*box, SetBoxArt::kUiLayer);
    SetShown(loadingIcon, false);
}

// Locked cells go to the purchase, owned ones to the set. With hot update on and a package manager
// present, OpenSet waits for the download callback; otherwise it runs at once.
void SetItemUI::OnClick() {
    if (isDisplayOnly_ || !modelRow_) return;
    if (isLocked_) {
        BuyWithCoins();
        return;
    }
    Report("brick_click", {{"type", "17"}, {"state", "3"}});
    ResPackageMgr* packages = ResPackageMgr::Instance();
    if (!HotUpdateConfig::hotUpdate || !packages) {
        OpenSet();
        return;
    }
    engine::Ref<SetItemUI> self(this);
    packages->DownloadModelRes(modelRow_->id, [self] {
        if (self) self->OpenSet();
    });
}

void SetItemUI::OpenSet() {
    UIMgr* windows = UIMgr::Instance();
    if (auto* library = windows ? windows->FindWindow<SetLibraryUI>() : nullptr) library->OnCloseBtnClick();
    if (auto* home = engine::FindObjectOfType<HomeSceneRoot>()) home->ChangeSet(modelRow_->id);
}

// Reached for locked cells, so ShowLocked has already filled price_. The first callback grants the
// set and the second sends the cost report.
void SetItemUI::BuyWithCoins() {
    engine::Ref<SetItemUI> self(this);
    SetPurchase purchase;
    purchase.price = price_;
    purchase.Buy(
        [self] {
            if (self) self->GrantSet();
        },
        [self] {
            if (self) self->ReportThemeCost();
        });
}

// Sends nothing without the Theme row, since the series and chapter come from it.
void SetItemUI::ReportThemeCost() const {
    TableMgr* tables = TableMgr::Instance();
    const Theme_TableItem* theme = tables ? tables->themeTable.GetItemByID(modelRow_->theme) : nullptr;
    if (!theme) return;
    Report("brick_cost_gold", {{"number", std::to_string(price_)},
                               {"series", std::to_string(theme->id)},
                               {"chapter", std::to_string(theme->chapter)},
                               {"model", std::to_string(modelRow_->id)}});
}

void SetItemUI::GrantSet() {
    PlayerMgr* player = PlayerMgr::Instance();
    UIMgr* windows = UIMgr::Instance();
    // Both managers are checked before the reward is added, so no set is granted without a window
    // manager to open its reveal.
    if (!player || !windows) return;
    player->AddReward(ItemType::SET, modelRow_->id, RewardSource::Undefine, false);
    if (auto* menu = windows->FindWindow<MenuUI>()) menu->SetMenuUiActive(false);
    windows->Open("GetNewSetUI", NewSetPopupArgs{modelRow_->id, modelRow_->tag, NewSetSource::BuyLimitedSale});
}

} // namespace Game::UI
