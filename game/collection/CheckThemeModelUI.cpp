/*
 * Presents one set with its box, price, rarity and theme, and sends the player to a way of getting
 * it. OnCreate resolves the set id into the model row and price that the button handlers use
 * later, so it has to run before them. Buying grants the set in place and opens the new set popup.
 * The other two buttons pick a window name, close this screen and switch to the home scene with
 * that name, or show a tip when the feature is not available.
 */
#include "game/collection/CheckThemeModelUI.h"

#include "engine/math/ColorUtility.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/BattlePassMgr.h"
#include "game/collection/SetPurchase.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GameHost.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/SetBoxArt.h"

#include <memory>

namespace Game::UI {

namespace {

// Gives null for a null model, a missing table manager or an unknown theme, so callers can pass
// model_ as it is and test just the result.
const Theme_TableItem* ThemeRow(const Model_TableItem* model) {
    TableMgr* tables = TableMgr::Instance();
    return model && tables ? tables->themeTable.GetItemByID(model->theme) : nullptr;
}

bool ModuleOpen(ModuleId id) { return PlayerMgr::Instance() && PlayerMgr::Instance()->IsModuleOpen(id); }

} // namespace

// Each buy or get button is kept twice, as a Button for its click and as a GameObject so that
// OnCreate can show or hide it. ActivityGetItBtn sits in the middle of the same row as the other
// two and overlaps them, which is why the theme type shows either the pair or the single button.
void CheckThemeModelUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<CheckThemeModelUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 1300}, engine::Color::white())->transform();
    window->themeNameText = WindowBuilder::Label("ThemeNameText", panel, {0, 560}, {800, 70}, 40);
    window->nameTxt = WindowBuilder::Label("NameTxt", panel, {0, 470}, {800, 90}, 60);
    window->modelQualityImg =
        WindowBuilder::Panel("ModelQualityImg", panel, {0, 380}, {240, 60}, engine::Color::white());
    window->modelQualityTxt =
        WindowBuilder::Label("ModelQualityTxt", window->modelQualityImg->transform(), {0, 0}, {240, 60}, 40);
    window->boxRoot = WindowBuilder::Rect("BoxRoot", panel, {0, 80}, {400, 400})->gameObject();
    window->descTxt = WindowBuilder::Label("DescTxt", panel, {0, -220}, {800, 70}, 36);
    window->diamondCountText = WindowBuilder::Label("DiamondCountText", panel, {300, 560}, {200, 60}, 36);
    window->buyBtn = WindowBuilder::TextButton("BuyBtn", panel, {-200, -420}, {340, 120}, "");
    window->buyBtnObj = window->buyBtn->gameObject();
    window->diamondPriceTxt =
        WindowBuilder::Label("DiamondPriceTxt", window->buyBtn->transform(), {0, 0}, {340, 120}, 48);
    window->getItBtn = WindowBuilder::TextButton("GetItBtn", panel, {200, -420}, {340, 120}, "Get it");
    window->getItBtnObj = window->getItBtn->gameObject();
    window->activityGetItBtn = WindowBuilder::TextButton("ActivityGetItBtn", panel, {0, -420}, {420, 120}, "Get it");
    window->activityGetItBtnObj = window->activityGetItBtn->gameObject();
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {380, 580}, {100, 100}, "X");
}

void CheckThemeModelUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(buyBtn, this, &CheckThemeModelUI::OnBuyBtnClick);
    HintDialog::Wire(getItBtn, this, &CheckThemeModelUI::OnGetBtnClick);
    HintDialog::Wire(activityGetItBtn, this, &CheckThemeModelUI::OnActivityGetBtnClick);
    HintDialog::Wire(closeBtn, this, &CheckThemeModelUI::OnCloseBtnClick);
}

void CheckThemeModelUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing when the parameter is not an
    // int, and the screen then keeps its template contents.
    const int* id = std::any_cast<int>(&param);
    TableMgr* tables = TableMgr::Instance();
    if (!id || !tables) return;
    setId_ = *id;
    model_ = tables->modelTable.GetItemByID(setId_);
    if (!model_) return;
    // Kept in a field so that the label below and the purchase in OnBuyBtnClick use the same
    // number.
    price_ = SetPurchase::PriceOf(*model_);
    if (diamondCountText && PlayerMgr::Instance())
        diamondCountText->SetText(std::to_string(PlayerMgr::Instance()->GetCurrency(CurrencyType::COIN)));
    if (nameTxt) nameTxt->SetText(LocalizationMgr::GetNameText(model_->tid_name));
    if (modelQualityTxt) modelQualityTxt->SetText(tables->valueTable.GetModelRarityName(model_->count));
    engine::Color rarity;
    // The colour is applied only if the table's string parses; otherwise the badge keeps the white
    // of its template.
    if (modelQualityImg &&
        engine::ColorUtility::TryParseHtmlString(tables->valueTable.GetModelRarityColor(model_->count), rarity))
        modelQualityImg->color = rarity;
    if (const Theme_TableItem* theme = ThemeRow(model_)) {
        if (themeNameText) themeNameText->SetText(LocalizationMgr::GetThemeText(theme->tid_name));
        // Type 0 shows BuyBtn and GetItBtn and hides the activity button. Any other type, such as
        // 5, does the reverse, and OnActivityGetBtnClick then chooses the destination by that
        // type.
        const bool chapterTheme = theme->themeType == 0;
        for (const auto& control : {buyBtnObj, getItBtnObj})
            if (control) control->SetActive(chapterTheme);
        if (activityGetItBtnObj) activityGetItBtnObj->SetActive(!chapterTheme);
    }
    LoadBox();
    if (diamondPriceTxt) diamondPriceTxt->SetText(std::to_string(price_));
    if (descTxt) descTxt->SetText(kNotObtained);
}

void CheckThemeModelUI::LoadBox() {
    ResourceMgr* resources = ResourceMgr::Instance();
    // EnsureUiBox comes before the load because UiBoxPath, used below, names the box it has to
    // provide. When it reports failure the rest of the screen still fills in, without a box.
    if (!resources || !boxRoot || !SetBoxArt::EnsureUiBox(setId_)) return;
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(setId_);
    // The load can finish after this window is gone, so the callback holds a Ref that it can test
    // instead of a bare this.
    engine::Ref<CheckThemeModelUI> self(this);
    resources->InstantiateModelAsync(SetBoxArt::UiBoxPath(setId_), boxRoot->transform(),
                                     [self](engine::GameObject* box) {
                                         if (!box) return;
                                         if (!self) {
                                             // With the window gone nobody else would take this
                                             // instance, so the callback destroys it.
                                             engine::Destroy(box);
                                             return;
                                         }
                                         SetBoxArt::SetLayerRecursively(*box, SetBoxArt::kUiLayer);
                                         // Placement is reset after the box is parented, so it
                                         // sits at the centre of BoxRoot at the root's own scale.
                                         // box() stays null until this callback has run.
                                         box->transform()->SetLocalPosition(engine::Vector3(0.0f));
                                         box->transform()->SetLocalScale(engine::Vector3(1.0f));
                                         self->box_ = box;
                                     });
}

// Passes the price and the purchase's settings to SetPurchase, and grants the set only from its
// callback. The Ref covers the time the purchase may take, during which the window can be closed.
void CheckThemeModelUI::OnBuyBtnClick() {
    if (!model_) return;
    SetPurchase purchase;
    purchase.price = price_;
    purchase.storeKind = StoreKind::ThemeModel;
    purchase.exchangeStat = StatKey::OpenExchangeIconTheme;
    purchase.consumeType = 2;
    purchase.exchangeOpenType = 1;
    engine::Ref<CheckThemeModelUI> self(this);
    purchase.Buy([self] {
        if (self) self->GrantSet();
    });
}

void CheckThemeModelUI::GrantSet() {
    PlayerMgr* player = PlayerMgr::Instance();
    UIMgr* windows = UIMgr::Instance();
    if (!player || !windows) return;
    player->AddReward(ItemType::SET, setId_, RewardSource::Undefine, false);
    windows->Open("GetNewSetUI", NewSetPopupArgs{setId_, 0, NewSetSource::ThemeScene});
    Close();
}

void CheckThemeModelUI::OnGetBtnClick() { GoHomeTo("MenuUI"); }

// Closes first, then asks the host for the switch screen and enters the home scene from its
// callback. The lambda copies the window name and does not capture this, because by then the
// screen has been closed and the caller's string may be gone.
void CheckThemeModelUI::GoHomeTo(const std::string& window) {
    Close();
    GameHost* host = GameHost::Get();
    if (!host) return;
    host->ShowSwitchUI([window] {
        if (SceneLoadMgr* scenes = SceneLoadMgr::Instance())
            scenes->EnterHomeScene(0, std::make_shared<SceneSwitchArgs>(window, std::any(0), ThemeSceneMode::Normal),
                                   false);
    });
}

void CheckThemeModelUI::ShowTips(const char* key) {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("GameTipsUI", LocalizationMgr::GetText(key));
}

// Looks up the window of the activity tied to this theme and goes there while that activity runs,
// else shows a tip. It returns true in both cases; false means that no row named a window. The
// table manager is not checked here, because the caller already holds a theme row, which ThemeRow
// can only get through it.
bool CheckThemeModelUI::RouteByRow(int themeId, bool battlePass) {
    TableMgr* tables = TableMgr::Instance();
    ActivityMgr* activities = ActivityMgr::Instance();
    std::string window;
    if (battlePass) {
        // The empty test makes the first match win. A matching row whose ui is blank leaves the
        // name empty, so the search goes on to later rows.
        for (const BattlePassInfo_TableItem* row : tables->battlePassInfoTable.Items())
            if (window.empty() && row->themeId == themeId) window = row->ui;
    } else {
        for (const SpinInfo_TableItem* row : tables->spinInfoTable.Items())
            if (window.empty() && row->themeId == themeId) window = row->ui;
    }
    if (window.empty()) return false;
    const ActivityType type = battlePass ? ActivityType::BattlePass : ActivityType::Spin;
    if (activities && activities->IsActivityRunning(type))
        GoHomeTo(window);
    else
        ShowTips("Collection_active_tips1");
    return true;
}

void CheckThemeModelUI::OnActivityGetBtnClick() {
    const Theme_TableItem* theme = ThemeRow(model_);
    if (!theme) return;
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    // The theme type selects the source: 1 reads the battle pass table and 2 the spin table, 5 to
    // 7 lead to fixed windows, and 101 and 102 to the standing pass and carnival. Other types do
    // nothing.
    switch (theme->themeType) {
    case 1:
    case 2:
        RouteByRow(theme->id, theme->themeType == 1);
        break;
    case 5:
        if (gifts && gifts->IsMasterPathAvailable())
            GoHomeTo("GiftPackMasterPathMCUI");
        else
            ShowTips("Collection_active_tips1");
        break;
    case 6:
        // This one set gets a tip, while the other sets of type 6 open the pack window.
        if (setId_ == kPackExceptionSet)
            ShowTips("Collection_active_tips2");
        else
            GoHomeTo("NewYorkVibesPackUI");
        break;
    case 7:
        if (ModuleOpen(ModuleId::DailyAdSet))
            GoHomeTo("DailyAdSetUI");
        else
            ShowTips("Collection_active_tips1");
        break;
    case 101:
    case 102:
        OpenStandingFeature(theme->themeType == 101);
        break;
    default:
        break;
    }
}

// Needs both the module open for the player and the feature running. For example, an open module
// whose pass is not running gives Collection_active_tips2, while a closed module gives
// Collection_active_tips1 whether or not the pass runs.
void CheckThemeModelUI::OpenStandingFeature(bool pass) {
    const ModuleId module = pass ? ModuleId::BattlePass : ModuleId::Spin;
    const BattlePassMgr* standing = BattlePassMgr::Instance();
    const bool running = standing && (pass ? standing->IsPassOpen() : standing->IsCarnivalOpen());
    if (ModuleOpen(module) && running)
        GoHomeTo(pass ? "BattlePassUI" : "BrickCarnivalUI");
    else
        ShowTips(ModuleOpen(module) ? "Collection_active_tips2" : "Collection_active_tips1");
}

void CheckThemeModelUI::OnCloseBtnClick() {
    // The camera option is restored only if a theme scene root is found; the screen closes either
    // way.
    if (auto* root = engine::FindObjectOfType<ThemeSceneRoot>()) root->SetThemeCameraOpt(true);
    Close();
}

} // namespace Game::UI
