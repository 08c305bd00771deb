/*
 * Runs the home screen, from its counters and feature buttons to the start of a build and the
 * rewards after one. Awake wires the buttons, OnCreate fills the screen and binds the home model,
 * and OnEvent refreshes the same parts later. A start passes through an optional interstitial,
 * then StartOnce, then EnterBuild, with power spent on the way when it is limited. blockObj is the
 * shared input lock: StartOnce and RewardRoutine raise it, a failed EnterBuild or EndReward lowers
 * it. ShowSet chooses the set and model that the start, replay, box and theme handlers use.
 */
#include "game/ui/MainUI.h"

#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RichText.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/AdsMgr.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GameHost.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerInfo.h"
#include "game/save/PowerMgr.h"
#include "game/save/UnLimitPowerInfo.h"
#include "game/tables/TableMgr.h"
#include "game/ui/CostItemUI.h"
#include "game/ui/HomeSceneModel.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/ModuleEntrance.h"
#include "game/ui/PlayerPanel.h"
#include "game/ui/RewardCollectUI.h"
#include "game/ui/RewardItemUI.h"

namespace Game::UI {

namespace {

// Compared with >, so the task hint needs at least 4 finished parts.
constexpr int kLateHintPartCount = 3;

enum HandHint {
    kHintStart = 101,
    kHintNext = 102,
    kHintStore = 103,
    kHintTask = 106
};
enum ShopTab {
    kDiamondTab = 1,
    kPowerTab = 2
};

TableMgr* Tables() { return TableMgr::Instance(); }

// The labels, the check in OnStartBtnClick and the spending in SpendAndStart all take the price
// from here, so they must keep sharing it. The price is 30 when there is no PowerMgr.
std::int32_t PartCost() { return PowerMgr::Instance() ? PowerMgr::Instance()->GetBuildEnergyCost() : 30; }

std::int32_t PartFinishCount() {
    UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) : 0;
}

// With no player each module counts as closed, and CheckModules hides its button.
bool ModuleOpen(ModuleId id) { return PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(id); }

UIObject* Open(const std::string& name, const std::any& param = {}) {
    return UIMgr::Instance() ? UIMgr::Instance()->Open(name, param) : nullptr;
}

void ReportClick(int type) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_click", {{"type", std::to_string(type)}, {"state", "1"}});
}

void PlaySound(const std::string& clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

// A GameObject is switched directly and a component through the object that owns it. An empty
// reference is skipped, so a template may leave parts out.
template <class T>
void SetShown(const engine::Ref<T>& part, bool visible) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        part->SetActive(visible);
    else
        part->gameObject()->SetActive(visible);
}

// Reads the object's own flag: a part hidden through its parent still counts as shown, while an
// empty reference counts as hidden.
template <class T>
bool IsShown(const engine::Ref<T>& part) {
    if (!part) return false;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return part->activeSelf();
    else
        return part->gameObject()->activeSelf();
}

// Covers the screen with the switch curtain, then runs `then`; at once without a boot component.
void CoverThen(std::function<void()> then) {
    // `then` is moved into the host, so this branch must return; calling the moved-from function
    // below would not be valid.
    if (GameHost* host = GameHost::Get(); host && host->HasSwitchUI()) {
        host->ShowSwitchUI(std::move(then));
        return;
    }
    then();
}

// The cast gives null while another scene's logic is current, so callers must test the result.
MainLogicScene* HomeLogic() {
    SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    return scenes ? dynamic_cast<MainLogicScene*>(scenes->CurrentLogic()) : nullptr;
}

// Waits while a window of `name` is open; a window that could not open counts as closed.
engine::Routine WaitForWindow(std::string name) {
    while (UIMgr::Instance() && UIMgr::Instance()->FindEntry(name)) co_await engine::NextFrame();
}

// Checks once a frame and ends at once if no such window is open yet, so a window that opens late
// needs a pause before this wait.
template <class Window>
engine::Routine WaitForWindowOfClass() {
    while (UIMgr::Instance() && UIMgr::Instance()->FindWindow<Window>()) co_await engine::NextFrame();
}

// The enum value is the index, so the names must stay in the order of AdShowResult; a value past
// the end gives an empty string.
const char* ResultName(AdShowResult result) {
    static constexpr const char* names[] = {"Fail", "Open", "Close", "Click", "Rewarded", "InSafeGuard", "NoNetWork"};
    const auto index = static_cast<std::size_t>(result);
    return index < std::size(names) ? names[index] : "";
}

} // namespace

// Failed and unavailable ads count like a closed one, so a missing ad does not cost the player the
// start. Open, Click and Rewarded do not continue from here.
bool MainUI::ContinuesAfterInterstitial(AdShowResult result) {
    return result == AdShowResult::Fail || result == AdShowResult::Close || result == AdShowResult::InSafeGuard ||
           result == AdShowResult::NoNetWork;
}

// A video may also go on at Rewarded, so a later Close can ask to continue a second time;
// ShowInterstitialThen absorbs that.
bool MainUI::ContinuesAfterVideo(AdShowResult result) {
    return ContinuesAfterInterstitial(result) || result == AdShowResult::Rewarded;
}

void MainUI::Awake() {
    UIObject::Awake();
    WireButtons();
}

void MainUI::WireButtons() {
    // Holds addresses of the members, so the loop wires the buttons themselves. The handlers take
    // no arguments; a new button of that kind needs one more row.
    const std::pair<engine::Ref<engine::ui::Button>*, void (MainUI::*)()> handlers[] = {
        {&startBtn, &MainUI::OnStartBtnClick},
        {&unLimitStartBtn, &MainUI::OnUnLimitStartBtnClick},
        {&noPowerStartBtn, &MainUI::OnNoPowerStartBtnClick},
        {&nextBtn, &MainUI::OnNextBtnClick},
        {&libraryBtn, &MainUI::OnLibraryBtnClick},
        {&settingBtn, &MainUI::OnSettingBtnClick},
        {&playerBtn, &MainUI::OnPlayerBtnClick},
        {&storeBtn, &MainUI::OnStoreBtnClick},
        {&themeBtn, &MainUI::OnCollectBtnClick},
        {&diamondShopBtn, &MainUI::OnAddDiamondBtnClick},
        {&powerShopBtn, &MainUI::OnAddPowerBtnClick},
        {&showBoxBtn, &MainUI::OnShowBoxBtnClick},
        {&replayBtn, &MainUI::OnReplayBtnClick},
        {&ShowModelBtn, &MainUI::OnShowModelBtnClick},
        {&testBtn, &MainUI::OnTestBtnClick},
        {&clearBtn, &MainUI::OnClearBtnClick},
    };
    for (const auto& [button, handler] : handlers) HintDialog::Wire(*button, this, handler);
    // These handlers need an index, which the table above cannot carry, so each lambda captures
    // its own i by value.
    for (std::size_t i = 0; i < levelBtns.size(); ++i)
        if (levelBtns[i]) levelBtns[i]->onClick.AddListener([this, i] { OnChooseLevel(static_cast<int>(i)); });
}

void MainUI::OnCreate(const std::any&) {
    RefreshCounters();
    if (playerInfo) playerInfo->InitPlayerInfo();
    RefreshStartButtons();
    homeSceneRoot_ = engine::FindObjectOfType<HomeSceneModel>();
    if (homeSceneRoot_) homeSceneRoot_->Init(this);
    CheckModules();
    // The resting position is taken before the label first moves. PlayCostPowerLabel starts from
    // it each time; reading the position there instead would add another 80 units of height per
    // play.
    if (costPowerObj)
        if (auto* rect = costPowerObj->GetComponent<engine::RectTransform>())
            costPowerLocalPos_ = rect->anchoredPosition();
    // The first hint comes after one full period, and StartOnce cancels the series when a build
    // starts.
    if (const MainScreenGuide& guide = MainScreenEntries::Guide(); guide.earlyPlayer && guide.earlyPlayer())
        InvokeRepeating(kStartHint, kStartHintPeriod, kStartHintPeriod, [this] { ShowStartHint(); });
    SetShown(gridBtnRoot, true);
    SetShown(testBtn, false);
    if (!HasDebugButtons()) SetShown(clearBtn, false);
}

void MainUI::RefreshCounters() {
    if (diamondTxt && PlayerAccess::Player())
        diamondTxt->SetText(std::to_string(PlayerAccess::Player()->GetDiamonds()));
    if (powerTxt) powerTxt->SetText(std::to_string(PartCost()));
    if (costPowerTxt) costPowerTxt->SetText(engine::Format("-{0}", PartCost()));
}

// Picks one of three start buttons. With the power module closed only noPowerStartBtn shows; with
// it open, ShowLimitPowerInfo chooses between the limited and the unlimited pair.
void MainUI::RefreshStartButtons() {
    if (ModuleOpen(ModuleId::Power)) {
        SetShown(noPowerStartBtn, false);
        ShowLimitPowerInfo(!(PlayerAccess::Player() && PlayerAccess::Player()->IsUnlimitedPowerActive()));
        return;
    }
    SetShown(noPowerStartBtn, true);
    SetShown(startBtn, false);
    SetShown(unLimitStartBtn, false);
    SetShown(powerRoot, false);
    SetShown(unLimitPowerRoot, false);
}

void MainUI::ShowLimitPowerInfo(bool limited) {
    SetShown(startBtn, limited);
    SetShown(powerRoot, limited);
    SetShown(unLimitStartBtn, !limited);
    SetShown(unLimitPowerRoot, !limited);
    // Only the display now visible is initialised, so a change between limited and unlimited power
    // must come through here again.
    if (limited && powerInfo) powerInfo->InitPlayerPower();
    if (!limited && unLimitPowerInfo) unLimitPowerInfo->InitPlayerPower();
}

void MainUI::SetUnLimitPowerTimeInfo(const std::string& text) {
    if (unLimitPowerTimeText) unLimitPowerTimeText->SetText(text);
}

// Sets each part from the current module state and keeps nothing of its own, so events may call it
// repeatedly. Registered entries are refreshed after the fixed buttons.
void MainUI::CheckModules() {
    SetShown(themeBtn, ModuleOpen(ModuleId::Theme));
    SetShown(ShowModelBtn, ModuleOpen(ModuleId::Theme));
    SetShown(libraryBtn, ModuleOpen(ModuleId::Library));
    SetShown(storeBtn, ModuleOpen(ModuleId::Store));
    SetShown(playerRoot, ModuleOpen(ModuleId::Avatar));
    SetShown(replayBtn, ModuleOpen(ModuleId::Replay));
    SetShown(powerShopBtn, ModuleOpen(ModuleId::DiamondShop));
    SetShown(diamondShopBtn, ModuleOpen(ModuleId::DiamondShop));
    for (const MainScreenEntry& entry : MainScreenEntries::All()) RefreshEntry(entry.name);
}

void MainUI::AddEntryPart(const std::string& name, engine::GameObject* part) { entryParts_[name] = part; }

engine::GameObject* MainUI::EntryPart(const std::string& name) const {
    const auto found = entryParts_.find(name);
    return found == entryParts_.end() ? nullptr : found->second.get();
}

// Both callbacks may be unset or return no value, which leaves that aspect as it was. So lit =
// false greys the icon, while an empty lit keeps its present colour. An entry without a part on
// this screen is skipped.
void MainUI::RefreshEntry(const std::string& name) {
    const MainScreenEntry* entry = MainScreenEntries::Find(name);
    engine::GameObject* part = EntryPart(name);
    if (!entry || !part) return;
    if (entry->shownWhen)
        if (const std::optional<bool> shown = entry->shownWhen()) part->SetActive(*shown);
    const std::optional<bool> lit = entry->lit ? entry->lit() : std::nullopt;
    auto* entrance = part->GetComponent<ModuleEntrance>();
    if (lit && entrance && entrance->iconImg)
        entrance->iconImg->color = *lit ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
}

void MainUI::RestartEntrance(EntranceType type) {
    const MainScreenEntry* entry = MainScreenEntries::Find(type);
    engine::GameObject* part = entry ? EntryPart(entry->name) : nullptr;
    if (auto* entrance = part ? part->GetComponent<ModuleEntrance>() : nullptr) entrance->InitTimeInfo();
}

// Looks up the set, its save data and its model before changing anything, so an unknown id leaves
// the former selection in place. Missing stage data skips just the progress display, and a missing
// theme ends before the names and rarity are written.
void MainUI::ShowSet(std::int32_t setId) {
    TableMgr* tables = Tables();
    PlayerMgr* player = PlayerAccess::Player();
    if (!tables || !player) return;
    const Set_TableItem* set = tables->setTable.GetItemByID(setId);
    if (!set) return;
    const SetData* setData = player->GetSetData(setId);
    if (!setData) return;
    const Model_TableItem* model = tables->modelTable.GetItemByID(set->model);
    if (!model) return;
    curSetId_ = setId;
    curModelId_ = model->id;
    if (const StageData* stage = player->GetStageData(model->id)) {
        // The round label counts the current pass: maxPassTimes 2 shows 3, and 0 hides the icon.
        SetShown(roundIcon, setData->maxPassTimes > 0);
        if (setData->maxPassTimes > 0 && roundTxt) roundTxt->SetText(std::to_string(setData->maxPassTimes + 1));
        // Either the start or the next area shows. With 8 parts, stageID 3 gives "3/8" and the
        // start area; stageID 8 gives the completed text and the next area.
        const bool partsLeft = stage->stageID < model->stage();
        SetShown(nextRoot, !partsLeft);
        SetShown(startRoot, partsLeft);
        if (partTxt)
            partTxt->SetText(partsLeft ? engine::Format("{0}/{1}", stage->stageID, model->stage())
                                       : LocalizationMgr::GetText("Collection_page_completed"));
    }
    const Theme_TableItem* theme = tables->themeTable.GetItemByID(model->theme);
    if (!theme) return;
    if (themeTxt) themeTxt->SetText(LocalizationMgr::GetThemeText(theme->tid_name));
    if (nameTxt) nameTxt->SetText(LocalizationMgr::GetNameText(model->tid_name));
    if (rarityTxt) rarityTxt->SetText(tables->valueTable.GetModelRarityName(model->count));
    engine::Color colour;
    // A colour string that does not parse leaves the image as it was.
    if (rarityImg && engine::ui::RichText::ParseColor(tables->valueTable.GetModelRarityColor(model->count), colour))
        rarityImg->color = colour;
}

void MainUI::SetActive(bool visible) {
    // Without this return, a repeated SetActive(true) would ask for another automatic pop-up and
    // drive the model again.
    if (gameObject()->activeSelf() == visible) return;
    gameObject()->SetActive(visible);
    if (homeSceneRoot_) homeSceneRoot_->SetModelRootParentActive(visible);
    if (visible)
        if (MainLogicScene* home = HomeLogic()) home->TryShowAutoPopup();
}

void MainUI::AddCurrency(ItemType kind, float amount) {
    // Other kinds are ignored here; diamonds are redrawn by RefreshCounters on a CURRENCY event.
    if (kind == ItemType::EXP) AddCurrency(amount);
}

void MainUI::AddCurrency(float amount) {
    if (playerInfo) playerInfo->DoExpAni(amount);
}

// --- Starting a build ---

void MainUI::OnStartBtnClick() {
    ReportClick(1);
    // When the ad choice opens, this click ends here and spends nothing.
    if (AdsConditionMgr::Instance() && AdsConditionMgr::Instance()->TryShowAdChoiceUI()) return;
    // The balance is checked before the interstitial, so a player who cannot pay gets the power
    // window and no ad. The price is taken later, in SpendAndStart.
    if (!PlayerAccess::Player() || PlayerAccess::Player()->GetCurrency(CurrencyType::POWER) < PartCost()) {
        Open("PowerPopUI");
        return;
    }
    ShowInterstitialThen([this] { SpendAndStart(); });
}

void MainUI::OnUnLimitStartBtnClick() {
    ReportClick(1);
    if (AdsConditionMgr::Instance() && AdsConditionMgr::Instance()->TryShowAdChoiceUI()) return;
    // Unlimited power skips both the balance check and the spending, so this goes straight to
    // EnterBuild.
    ShowInterstitialThen([this] { StartOnce([this] { EnterBuild(); }); });
}

void MainUI::OnNoPowerStartBtnClick() {
    ReportClick(1);
    ShowInterstitialThen([this] { StartOnce([this] { EnterBuild(); }); });
}

// Runs `next` at once when there is no ad manager or no ad is ready; otherwise an ad result runs
// it later. Callers must not assume that it has run, or has yet to run, when this returns.
void MainUI::ShowInterstitialThen(std::function<void()> next) {
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) {
        next();
        return;
    }
    if (!ads->IsInterstitialOrNativeReady()) {
        engine::Debug::Log("quzel_ad:OnStartBtnClick InterstitialAdIsReady false");
        next();
        return;
    }
    engine::Debug::Log("quzel_ad:OnStartBtnClick");
    // An ad may report several closing results (Rewarded, then Close); the start goes on once.
    auto pending = std::make_shared<std::function<void()>>(std::move(next));
    engine::Ref<MainUI> self = this;
    // Both callbacks hold copies of this lambda. The shared pointer gives the copies one slot to
    // empty; a function captured by value would let each copy start the build.
    auto goOn = [pending, self] {
        if (!*pending || !self) return;
        // The slot is emptied before run() is called, so a result arriving during the start itself
        // already finds nothing pending.
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    };
    ads->ShowInterstitial(
        InterstitialAdScene::EnterBattle,
        [goOn](AdShowResult result) {
            engine::Debug::Log(std::string("quzel_ad:OnStartBtnClick interstitial ") + ResultName(result));
            if (ContinuesAfterInterstitial(result)) goOn();
        },
        [goOn](AdShowResult result, int) {
            engine::Debug::Log(std::string("quzel_ad:OnStartBtnClick video ") + ResultName(result));
            if (ContinuesAfterVideo(result)) goOn();
        });
}

// A visible blockObj means a start or the reward sequence is under way, and the call is dropped.
// The lock stays up after success, since the scene is about to change; EnterBuild lowers it if
// there is nothing to build.
void MainUI::StartOnce(const std::function<void()>& start) {
    if (IsShown(blockObj)) return;
    SetShown(blockObj, true);
    CancelInvoke(kStartHint);
    start();
}

void MainUI::SpendAndStart() {
    // Spending sits inside the lock, so a start refused by blockObj is not charged.
    StartOnce([this] {
        // The energy spent here lands with the resume record the build scene writes.
        if (UserDataManager* store = UserDataManager::Instance()) store->KeepHeld();
        if (PowerMgr* power = PowerMgr::Instance()) power->CostPower(PartCost());
        if (powerInfo) powerInfo->InitPlayerPower();
        StartCoroutine(CostPowerRoutine());
    });
}

// Sends the icons off 0.1 s apart, waits 1 s, plays the price label for 0.6 s and then enters the
// build. An icon that cannot be created is skipped, but the timing stays the same and the build
// still starts.
engine::Routine MainUI::CostPowerRoutine() {
    if (powerInfo) powerInfo->DoHavePowerAni();
    ResourceMgr* resources = ResourceMgr::Instance();
    for (int i = 0; i < kCostIcons; ++i) {
        engine::GameObject* copy =
            resources
                ? resources->InstantiateUnder("UI/CostItemUI", powerIconRoot ? powerIconRoot->transform() : nullptr)
                : nullptr;
        if (auto* icon = copy ? copy->GetComponent<CostItemUI>() : nullptr) {
            const engine::Vector3 at = icon->transform()->position();
            const engine::Vector3 start(at.x + engine::Random::Range(-1.0f, 1.0f),
                                        at.y + engine::Random::Range(-1.0f, 1.0f), at.z);
            // The callback holds its own reference to the effect instead of `this`, and tests it
            // when it runs.
            engine::Ref<engine::GameObject> animation = powerAni;
            icon->Init(ItemType::POWER, start, startBtn ? startBtn->transform() : nullptr, [animation] {
                if (!animation) return;
                // Switching off first re-enables the effect for each icon, even if an earlier one
                // left it on.
                animation->SetActive(false);
                animation->SetActive(true);
            });
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(1.0f);
    PlayCostPowerLabel();
    co_await engine::WaitForSeconds(0.6f);
    EnterBuild();
}

void MainUI::PlayCostPowerLabel() {
    SetShown(costPowerObj, true);
    PlaySound("Consume _Energy");
    auto* rect = costPowerObj ? costPowerObj->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition(costPowerLocalPos_);
    // Lasts as long as the wait after this call in CostPowerRoutine; change both together or the
    // scene switch cuts the movement short.
    engine::tween::AnchorPos(rect, costPowerLocalPos_ + engine::Vector2(0.0f, 80.0f), 0.6f);
}

void MainUI::EnterBuild() {
    const std::int32_t modelId = PlayerAccess::Player() ? PlayerAccess::Player()->EnterSet(curSetId_, chosenLevel_) : 0;
    if (modelId <= 0) {
        // Nothing to build: the screen takes input again.
        SetShown(blockObj, false);
        return;
    }
    // Captures just the id, because the curtain may run this after the screen is gone.
    CoverThen([modelId] {
        if (SceneLoadMgr* scenes = SceneLoadMgr::Instance()) scenes->EnterBuildStage(modelId);
    });
}

// --- Other buttons ---

void MainUI::OnNextBtnClick() {
    ReportClick(2);
    Open("SetLibraryUI", 1);
}

void MainUI::OnLibraryBtnClick() { Open("SetLibraryUI", 0); }

void MainUI::OnSettingBtnClick() {
    ReportClick(6);
    Open("SettingUI");
}

void MainUI::OnPlayerBtnClick() {
    ReportClick(7);
    Open("AvatarMenuUI", 0);
}

void MainUI::OnStoreBtnClick() {
    ReportClick(8);
    Open("MenuUI", 0);
}

void MainUI::OnCollectBtnClick() {
    ReportClick(9);
    engine::Debug::Log("OnCollectBtnClick");
    Open("ThemeLibraryUI");
}

void MainUI::OnAddDiamondBtnClick() {
    ReportClick(13);
    if (UserDataManager* store = UserDataManager::Instance())
        store->AddStatInt(StatKey::ManualOpenDiamondShopCount, 1, false, StoreCategory::Statistics);
    Open("ShopUI", static_cast<int>(kDiamondTab));
}

void MainUI::OnAddPowerBtnClick() {
    ReportClick(14);
    Open("ShopUI", static_cast<int>(kPowerTab));
}

void MainUI::OnNoAdsBtnClick() {
    if (auto* entrance = noAdsBtn ? noAdsBtn->GetComponent<ModuleEntrance>() : nullptr)
        entrance->OnModuleEntranceClick();
}

void MainUI::OnShowBoxBtnClick() {
    engine::Debug::Log("OnShowBoxBtnClick");
    // The click is dropped while the guide reports that it is showing; an unset callback counts as
    // not showing.
    if (const MainScreenGuide& guide = MainScreenEntries::Guide(); guide.showing && guide.showing()) return;
    Open("CheckBoxUI", curSetId_);
}

void MainUI::OnReplayBtnClick() {
    // The reset goes first, so that ChangeSet shows the set with its cleared progress. The reset
    // takes the model id, ChangeSet the set id.
    if (PlayerAccess::Player()) PlayerAccess::Player()->ResetStage(curModelId_);
    if (homeSceneRoot_) homeSceneRoot_->ChangeSet(curSetId_);
}

void MainUI::OnShowModelBtnClick() {
    engine::Ref<MainUI> self = this;
    // The curtain may run this later, so the reference is tested before the screen is used.
    CoverThen([self] {
        if (self) self->GoToThemeScene();
    });
}

void MainUI::GoToThemeScene() {
    TableMgr* tables = Tables();
    const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(curModelId_) : nullptr;
    SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    if (!model || !scenes) return;
    const int theme = model->theme;
    auto args = std::make_shared<SceneSwitchArgs>("", std::any(), ThemeSceneMode::Normal);
    // With hot update on, the theme's resources are requested first and the scene is entered from
    // the callback. That callback keeps copies of theme and args and asks for the scene loader
    // anew, so it does not depend on this screen.
    if (!HotUpdateConfig::hotUpdate || !ResPackageMgr::Instance()) {
        scenes->EnterThemeScene(theme, args);
        return;
    }
    ResPackageMgr::Instance()->DownloadThemeRes(theme, [theme, args] {
        if (SceneLoadMgr* loader = SceneLoadMgr::Instance()) loader->EnterThemeScene(theme, args);
    });
}

void MainUI::OnChooseLevel(int index) {
    // The chosen button becomes uninteractable, which marks the choice, and the others are enabled
    // again. EnterBuild passes the index on to EnterSet.
    for (std::size_t i = 0; i < levelBtns.size(); ++i)
        if (levelBtns[i]) levelBtns[i]->SetInteractable(static_cast<int>(i) != index);
    chosenLevel_ = index;
}

void MainUI::OnTestBtnClick() {
    // Tests the debug condition itself and does not rely on the button being hidden.
    if (HasDebugButtons() && homeSceneRoot_) homeSceneRoot_->PassStage();
}

void MainUI::OnClearBtnClick() {
    if (!HasDebugButtons()) return;
    auto* confirm = dynamic_cast<GameHintUI*>(Open("GameHintUI", std::string("Delete all player data and quit?")));
    // Null when the window did not open or is of another class; nothing is deleted without a
    // confirmation.
    if (!confirm) return;
    engine::Ref<MainUI> self = this;
    confirm->OnClick = [self] {
        if (self) self->ClearSave();
    };
}

void MainUI::ClearSave() {
    if (PlayerMgr* player = PlayerAccess::Player()) {
        player->DeleteSave();
        player->Init();
    }
    engine::Application::Quit();
}

// Gives at most one hint, and only while this window is on top. Tasks come first: 4 finished parts
// and a red dot count of 1 give the task hint. After that the store is hinted when all stages are
// finished, otherwise the next or start button, whichever area is shown.
void MainUI::ShowStartHint() {
    UIMgr* windows = UIMgr::Instance();
    const MainScreenGuide& guide = MainScreenEntries::Guide();
    if (!windows || !guide.handHint || !windows->IsTopWindow(Window())) return;
    if (PartFinishCount() > kLateHintPartCount &&
        MainScreenEntries::RedDotCount(RedTipType::TaskFinish).value_or(0) > 0) {
        guide.handHint(kHintTask);
        return;
    }
    if (PlayerAccess::Player() && PlayerAccess::Player()->AreAllStagesFinished())
        guide.handHint(kHintStore);
    else
        guide.handHint(IsShown(nextRoot) ? kHintNext : kHintStart);
}

// --- Events ---

void MainUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    // The power display and the registered entries receive each event before the switch, including
    // those it does not handle.
    if (powerInfo) powerInfo->OnEvent(id, arg);
    MainScreenEntries::HandleEvent(id, arg);
    switch (id) {
    case GameEventId::CURRENCY:
    case GameEventId::SET:
        RefreshCounters();
        break;
    case GameEventId::PLAYER_NAME:
        if (playerInfo) playerInfo->UpdatePlayerName();
        break;
    case GameEventId::PLAYER_ICON:
        if (playerInfo) playerInfo->UpdateIcon();
        break;
    case GameEventId::PLAYER_BANNER:
        if (playerInfo) playerInfo->UpdateBanner();
        break;
    case GameEventId::CHANGE_UNLIMIT_POWER:
        RefreshStartButtons();
        break;
    case GameEventId::GIFTPACK_BUY_SUC:
        CheckModules();
        break;
    case GameEventId::MAIN_SCREEN_REFRESH:
        CheckModules();
        // The argument is optional: an EntranceType also restarts that entry's time display, while
        // another type gives null here and leaves just the refresh.
        if (const auto* type = std::any_cast<EntranceType>(&arg)) RestartEntrance(*type);
        break;
    case GameEventId::SHOW_GIFT_PACK:
        CheckModules();
        break;
    default:
        break;
    }
}

// --- Reward sequence ---

void MainUI::StartReward() { StartCoroutine(RewardRoutine()); }

// Scatters the icons: x lands 1 to 2 units to the left, y within 2 units above or below, and z is
// kept.
engine::Vector3 MainUI::RewardStart(const engine::Vector3& at) const {
    const float angle = static_cast<float>(engine::Random::Range(0, 180));
    return {at.x + engine::Random::Range(-2.0f, -1.0f), at.y + 2.0f * std::sin(angle), at.z};
}

// `amount` belongs to one icon, so callers divide the total first: 50 over 5 icons means passing
// 10.
void MainUI::FlyRewardIcons(ItemType kind, float amount, int icons, engine::Transform* target) {
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!resources) return;
    for (int i = 0; i < icons; ++i) {
        engine::GameObject* copy =
            resources->InstantiateUnder("UI/RewardItemUI", rewardRoot ? rewardRoot->transform() : nullptr);
        auto* icon = copy ? copy->GetComponent<RewardItemUI>() : nullptr;
        if (!icon) continue;
        icon->Init(kind, amount, RewardStart(icon->transform()->position()), target, true, NewSetSource::None);
    }
}

// Plays the finished session's gains one after another: experience, collected items, coins,
// level-up, then unlocked themes. Gains of zero are skipped along with their pauses. Input stays
// blocked until EndReward, so each path through here must reach it.
engine::Routine MainUI::RewardRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    engine::Debug::Log("ShowReward");
    SetShown(blockObj, true);
    SetShown(btnRoot, false);
    // Taken as a copy, so changes to the player's session state during the many waits below do not
    // alter the sequence halfway.
    const FinishSessionState state =
        PlayerAccess::Player() ? PlayerAccess::Player()->GetFinishSessionState() : FinishSessionState();
    if (state.expGained > 0) {
        if (playerInfo) playerInfo->UpdateExpBgPercent(state.expGained);
        FlyRewardIcons(ItemType::EXP, static_cast<float>(state.expGained) / kRewardIcons, kRewardIcons,
                       playerRoot ? playerRoot->transform() : nullptr);
        co_await engine::WaitForSeconds(0.3f);
    }
    auto* collect = dynamic_cast<RewardCollectUI*>(Open("RewardCollectUI"));
    const std::pair<ItemType, std::int32_t> collected[] = {{ItemType::KEY, state.keyGained},
                                                           {ItemType::LIKE, state.likeGained}};
    bool anyCollected = false;
    for (const auto& [kind, count] : collected) {
        if (count <= 0) continue;
        anyCollected = true;
        // Without a collect window the item is passed over, but the pause remains.
        if (collect) collect->AddReward(kind, count, rewardRoot ? rewardRoot->transform() : nullptr, nullptr);
        co_await engine::WaitForSeconds(0.3f);
    }
    // Given nothing to collect, the collect screen closes instead of staying open unseen.
    if (collect && !anyCollected) collect->RewardFlyEnd();
    if (state.bpCoinGained > 0) {
        SetShown(seasonBpButton, true);
        FlyRewardIcons(ItemType::BP_COIN, static_cast<float>(state.bpCoinGained) / kRewardIcons, kRewardIcons,
                       seasonBpButton ? seasonBpButton->transform() : nullptr);
        co_await engine::WaitForSeconds(0.3f);
    }
    if (state.puzzleCoinGained > 0) {
        SetShown(modelTripButton, true);
        FlyRewardIcons(ItemType::PUZZLE_COIN, 1.0f, 1, modelTripButton ? modelTripButton->transform() : nullptr);
    }
    co_await engine::WaitForSeconds(1.5f);
    if (state.levelUp) {
        Open("PlayerLvUpUI");
        co_await WaitForWindow("PlayerLvUpUI");
        if (state.boxOnlyLevelReward) {
            // The window waits end at once if their window is not open yet, so these pauses give
            // the box and the collect screen time to appear.
            co_await engine::WaitForSeconds(0.1f);
            co_await WaitForWindow("OpenBoxUI");
            co_await engine::WaitForSeconds(0.1f);
            co_await WaitForWindowOfClass<RewardCollectUI>();
        } else if (state.levelRewardClaimed) {
            co_await engine::WaitForSeconds(2.0f);
        }
    }
    // Redraws the diamond count after the level-up windows, which may have changed it.
    RefreshCounters();
    if (!state.unlockedThemeIDs.empty()) {
        Open("PlayerUnlockedUI");
        co_await WaitForWindow("PlayerUnlockedUI");
        co_await engine::WaitForSeconds(1.5f);
    }
    co_await engine::WaitForEndOfFrame();
    EndReward();
}

// Restores the model and the buttons, then lowers the lock that RewardRoutine raised. The session
// gains are reset so that a later sequence does not play them again. Pop-ups are asked for last,
// when the screen takes input again; MainLogicScene left them out on arrival for this reason.
void MainUI::EndReward() {
    if (auto* home = engine::FindObjectOfType<HomeSceneModel>()) home->FinishUIEnd();
    SetShown(btnRoot, true);
    SetShown(blockObj, false);
    if (PlayerAccess::Player()) PlayerAccess::Player()->GetFinishSessionState().Reset();
    if (MainLogicScene* home = HomeLogic()) home->TryShowAutoPopup();
}

} // namespace Game::UI
