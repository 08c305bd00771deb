/*
 * Sells an energy refill through one buy button with two faces, a diamond price or "Free".
 * OnCreate and the daily reset both run RefreshPrice, which stores the price that the buy click
 * later charges, so what is shown and what is paid stay in step. A purchase adds the energy,
 * settles the diamonds or the free refill, reports it and ends in FinishRefill; a rewarded video
 * reaches the same end from its callback. The close button takes its own route and sends the gift
 * pack event only while an energy shortage is pending.
 */
#include "game/shop/PowerPopUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/NetHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/shop/DiamondShortage.h"
#include "game/shop/ShopReports.h"
#include "game/shop/ShopTab.h"
#include "game/tasks/StoryDialogueMgr.h"

namespace Game::UI {

namespace {

constexpr int kPowerGuide = 17;
constexpr int kPowerStory = 9;
// The rewarded placement of free energy.
constexpr auto kFreePowerScene = static_cast<RewardAdScene>(1);

// Only opens the reward window. The callers credit the energy beforehand, so a missing UIMgr costs
// the display and not the refill.
void OpenRewards(int energy) {
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("PlayerGetRewardUI", std::vector<RewardItem>{{ItemType::POWER, energy}});
}

} // namespace

void PowerPopUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 115, true);
    auto* window = root.AddComponent<PowerPopUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {860, 900}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 370}, {800, 90}, 56, "Out of energy");
    window->addPowerText = WindowBuilder::Label("AddPowerText", panel, {0, 220}, {600, 100}, 80);
    window->haveDiamondText = WindowBuilder::Label("HaveDiamondText", panel, {0, 90}, {600, 70}, 40);
    // The button's own label is empty because the icon, the price and the "Free" text are its
    // children, and RefreshPrice switches between them.
    window->buyBtn = WindowBuilder::TextButton("BuyBtn", panel, {0, -60}, {420, 130}, "");
    window->powerIconObj = WindowBuilder::Panel("DiamondIcon", window->buyBtn->transform(), {-120, 0}, {50, 50},
                                                engine::Color(0.62f, 0.78f, 0.98f, 1.0f))
                               ->gameObject();
    window->needDiamondText =
        WindowBuilder::Label("NeedDiamondText", window->buyBtn->transform(), {30, 0}, {250, 90}, 52);
    window->freeTxtObj =
        WindowBuilder::Label("FreeText", window->buyBtn->transform(), {0, 0}, {400, 90}, 52, "Free")->gameObject();
    // This label is a literal, so it has to be changed together with kVideoEnergy.
    window->adBtn = WindowBuilder::TextButton("AdBtn", panel, {0, -220}, {420, 120}, "+30 by video");
    window->adBtnObj = window->adBtn->gameObject();
    window->addDiamondBtn = WindowBuilder::TextButton("AddDiamondBtn", panel, {320, 90}, {90, 90}, "+");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {370, 390}, {100, 100}, "X");
}

void PowerPopUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(buyBtn, this, &PowerPopUI::OnBuyPowerBtnClick);
    HintDialog::Wire(adBtn, this, &PowerPopUI::OnAdPowerBtnClick);
    HintDialog::Wire(addDiamondBtn, this, &PowerPopUI::OnAddDiamondBtnClick);
    HintDialog::Wire(closeBtn, this, &PowerPopUI::OnCloseBtnClick);
}

void PowerPopUI::OnDestroy() {
    // The listener list belongs to PowerMgr, so a window that stayed registered would still be
    // called after its destruction.
    if (PowerMgr* power = PowerMgr::Instance()) power->dailyResetListeners.Remove(this, &PowerPopUI::OnDailyReset);
    UIObject::OnDestroy();
}

void PowerPopUI::OnCreate(const std::any&) {
    if (PowerMgr* power = PowerMgr::Instance()) {
        // Removing first keeps a single registration when OnCreate runs again on the same window;
        // otherwise one reset would refresh it twice.
        power->dailyResetListeners.Remove(this, &PowerPopUI::OnDailyReset);
        power->dailyResetListeners.Add(this, &PowerPopUI::OnDailyReset);
    }
    RefreshPrice();
    if (addPowerText) addPowerText->SetText(std::to_string(kRefill));
    const PlayerMgr* player = PlayerMgr::Instance();
    // The dialogue is requested on every opening until the guide is finished, not just on the
    // first.
    if (player && !player->IsGuideFinished(kPowerGuide))
        if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(kPowerStory);
    // Raised before it is read back below, so the reported P_number already includes this opening.
    // Without a UserDataManager the report carries 0.
    PlayerAccess::AddStat(StatKey::OpenPowerPopUI);
    const UserDataManager* store = UserDataManager::Instance();
    const int opened = store ? store->GetStatInt(StatKey::OpenPowerPopUI, 0, false, StoreCategory::Statistics) : 0;
    ShopReports::Event("brick_open_ui_energy", {{"count", "1"}, {"type", "1"}, {"P_number", std::to_string(opened)}});
}

void PowerPopUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id == GameEventId::CURRENCY) ShowHaveDiamonds();
}

void PowerPopUI::OnDailyReset() { RefreshPrice(); }

void PowerPopUI::RefreshPrice() {
    const PowerMgr* power = PowerMgr::Instance();
    const bool free = power && power->CanGetFreePower();
    // Zero stands for a free refill and also for a missing PowerMgr; in the latter case the buy
    // click returns before it uses the price.
    price = free || !power ? 0 : power->GetNextBuyPrice();
    if (powerIconObj) powerIconObj->SetActive(!free);
    if (freeTxtObj) freeTxtObj->SetActive(free);
    if (needDiamondText) {
        needDiamondText->gameObject()->SetActive(!free);
        needDiamondText->SetText(std::to_string(price));
    }
    ShowHaveDiamonds();
}

void PowerPopUI::ShowHaveDiamonds() {
    if (const PlayerMgr* player = PlayerMgr::Instance(); player && haveDiamondText)
        haveDiamondText->SetText(std::to_string(player->GetDiamonds()));
}

void PowerPopUI::OnBuyPowerBtnClick() {
    PlayerMgr* player = PlayerMgr::Instance();
    PowerMgr* power = PowerMgr::Instance();
    if (!player || !power) return;
    // Checked before anything is granted. With a price of 20, 15 diamonds open the shortage offer
    // and change nothing, while exactly 20 pass. A free refill has price 0, so a balance of 0
    // passes too.
    if (player->GetDiamonds() < price) {
        DiamondShortage::Show(*this);
        return;
    }
    player->AddReward(ItemType::POWER, kRefill, RewardSource::PowerPopUI, false);
    // The stored price decides how the refill is settled: above zero it raises the day's buy count
    // and takes the diamonds, at zero it uses up the free refill instead.
    if (price > 0) {
        power->AddDayBuyCount();
        player->SpendCurrency(CurrencyType::DIAMOND, price, true);
        ShopReports::Event("brick_consume_diamond", {{"type", "2"}, {"number", std::to_string(price)}});
    } else {
        power->MarkFreePowerTaken();
        ShopReports::Event("free_energy", {{"type", "16"}, {"number", std::to_string(kRefill)}});
    }
    PlayerAccess::AddStat(StatKey::DayBuyPowerNum);
    PlayerAccess::AddStat(StatKey::AllBuyPowerNum);
    OpenRewards(kRefill);
    // Runs for both outcomes, so a free refill is reported as an exchange as well, with price 0.
    PlayerAccess::AddStat(StatKey::DiamondExchangePower);
    ShopReports::DiamondExchange(3, 4, kRefill, price);
    FinishRefill();
}

void PowerPopUI::FinishRefill() {
    // The argument tells the two endings apart: false after a refill, true from OnCloseBtnClick
    // when the player leaves with a shortage pending.
    if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::SHOW_GIFT_PACK, false);
    Close();
}

void PowerPopUI::OnAdPowerBtnClick() {
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    // The video can outlast the pop-up, so the callback holds a Ref and tests it before touching
    // the window. The energy goes to PowerMgr and is credited even when the window is gone.
    engine::Ref<PowerPopUI> self(this);
    ads->ShowRewardVideo(kFreePowerScene, 0, 0, 0, [self](AdShowResult result, int code) {
        engine::Debug::Log(std::string("ShowTipsRewardVideoAd adsState = ") + AdShowResultName(result));
        UIMgr* windows = UIMgr::Instance();
        if (result == AdShowResult::Rewarded) {
            if (PowerMgr* power = PowerMgr::Instance()) {
                power->AddPower(kVideoEnergy, false);
                power->AddDayAdCount();
            }
            OpenRewards(kVideoEnergy);
            if (self) self->FinishRefill();
        } else if (result == AdShowResult::NoNetWork || result == AdShowResult::Fail) {
            auto* hint = windows ? dynamic_cast<NetHintUI*>(windows->Open("NetHintUI")) : nullptr;
            if (!hint) return;
            hint->ShowMessage(result == AdShowResult::NoNetWork
                                  ? LocalizationMgr::GetText("net_failed")
                                  : LocalizationMgr::GetTextFormat("AD_loading_failed_toast", std::to_string(code)),
                              nullptr);
        }
    });
}

void PowerPopUI::OnAddDiamondBtnClick() {
    // The tab travels as an int because std::any matches exact types: the shop has to read an int
    // here, not a ShopTab.
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("ShopUI", static_cast<int>(ShopTab::Diamond));
}

void PowerPopUI::OnCloseBtnClick() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (player && player->IsEnergyShortPending())
        if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::SHOW_GIFT_PACK, true);
    // Cleared on every close through this button, so the next close sends the event only if the
    // flag has been set again in between.
    if (player) player->SetEnergyShortPending(false);
    if (UIMgr* windows = UIMgr::Instance()) windows->Close("PowerPopUI");
}

} // namespace Game::UI
