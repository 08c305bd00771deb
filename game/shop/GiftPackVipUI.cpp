/*
 * Sells the VIP pack and hands out its rewards while VIP is active. OnCreate loads the pack row
 * into the price button and the reward cells, and starts the countdown if VIP is running. A
 * purchase goes through PackPurchase and delivers the pack in its callback; a click on a cell
 * comes back through ClaimItems. Both paths end in RefreshItems, which makes the cells read the
 * VIP state and claimed flag again from GiftPackMgr, where that state is kept.
 */
#include "game/shop/GiftPackVipUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/GiftPackVipItem.h"
#include "game/shop/PackPurchase.h"
#include "game/shop/PopupMode.h"
#include "game/shop/ShopSound.h"
#include "game/tables/GiftPack_TableItem.h"

namespace Game::UI {

namespace {

constexpr int kGiftPackPlace = 2;
constexpr int kItemCells = 3;

} // namespace

void GiftPackVipUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 112, true);
    auto* window = root.AddComponent<GiftPackVipUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {960, 1300}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 570}, {800, 90}, 60, "VIP");
    window->leftTimeObj = WindowBuilder::Rect("LeftTime", panel, {0, 440}, {600, 90})->gameObject();
    window->leftTimeText =
        WindowBuilder::Label("LeftTimeText", window->leftTimeObj->transform(), {-60, 0}, {200, 90}, 56);
    window->daysTxt = WindowBuilder::Label("DaysText", window->leftTimeObj->transform(), {120, 0}, {240, 90}, 44);
    for (int i = 0; i < kItemCells; ++i) {
        // Cells stand side by side at x = -300, 0 and 300; with a width of 260 this leaves 40
        // between them.
        engine::Transform* cell = WindowBuilder::Panel("Item" + std::to_string(i), panel, {-300.0f + 300.0f * i, 100},
                                                       {260, 420}, engine::Color(0.93f, 0.95f, 1.0f, 1.0f))
                                      ->transform();
        auto* item = cell->gameObject()->AddComponent<GiftPackVipItem>();
        item->itemIcon = WindowBuilder::Panel("Icon", cell, {0, 90}, {150, 150}, engine::Color::white());
        item->itemNum = WindowBuilder::Label("Num", cell, {0, -30}, {240, 70}, 48);
        // The button and the claimed mark share one position, since the cell shows just one of
        // them at a time.
        item->getBtnObj = WindowBuilder::TextButton("GetBtn", cell, {0, -150}, {220, 90}, "Claim")->gameObject();
        item->getImgObj = WindowBuilder::Label("Got", cell, {0, -150}, {220, 90}, 40, "Claimed")->gameObject();
        window->itemList.emplace_back(item);
    }
    engine::ui::Button* buy = WindowBuilder::TextButton("BuyBtn", panel, {0, -400}, {460, 130}, "");
    window->buyBtnObj = buy->gameObject();
    window->buyBtnText = buy->GetComponentInChildren<engine::ui::Text>(true);
    // Placeholder until OnCreate asks PackPurchase to show the price.
    window->buyBtnText->SetText("--");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {420, 590}, {100, 100}, "X");
}

void GiftPackVipUI::Awake() {
    UIObject::Awake();
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
    if (auto* buy = buyBtnObj ? buyBtnObj->GetComponent<engine::ui::Button>() : nullptr)
        buy->onClick.AddListener([this] { OnBuyBtnClick(); });
}

void GiftPackVipUI::OnCreate(const std::any& param) {
    openMode = PopupMode::Of(param, openMode);
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    endTime = gifts->GetPackEndTime(GiftPackKind::VipGift);
    // The countdown runs only with VIP active, because UpdateCountdown closes the window when no
    // time is left; a passed end time would otherwise shut it before the player could buy.
    if (gifts->IsVipActive()) {
        gifts->RemoveSecondListener(secondListener_);
        secondListener_ = gifts->AddSecondListener([this](const engine::DateTime& now) { UpdateCountdown(now); });
        // Run once by hand so the labels are filled without waiting for the next tick.
        UpdateCountdown(gifts->Now());
    }
    // Each row overwrites the price and currentPack, so with several rows the last one is the pack
    // that the buy button sells.
    for (const GiftPack_TableItem* row : gifts->GetPacksOfType(GiftPackKind::VipGift)) {
        currentPack = row;
        PackPurchase::ShowPrice(buyBtnText.get(), row->productId);
        // Rewards beyond the number of cells are not displayed, but ClaimItems still grants them,
        // as it walks the whole reward list.
        for (std::size_t i = 0; i < row->rewardList.size() && i < itemList.size(); ++i)
            if (itemList[i]) itemList[i]->SetItemData(row->rewardList[i], [this] { ClaimItems(); });
    }
    if (buyBtnObj) buyBtnObj->SetActive(!gifts->IsVipActive());
    gifts->SetVipDayRedPointFlag(1);
    ShopSound::Play("UpdateStore");
}

void GiftPackVipUI::OnUIDestroy() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    gifts->RemoveSecondListener(secondListener_);
    // The close button only calls Close, so the chain of automatic windows is continued here
    // instead of in a click handler.
    if (openMode == PopupOpenMode::Start) gifts->PopNextAutoUI();
}

void GiftPackVipUI::UpdateCountdown(const engine::DateTime& now) {
    const engine::TimeSpan left = endTime - now;
    engine::Debug::Log("ts.TotalSeconds = " + std::to_string(left.TotalSeconds()));
    // Stops before the labels are written, so they never show zero or negative days.
    if (left.TotalSeconds() <= 0) {
        Close();
        return;
    }
    // Days() counts whole days, so one is added for the day in progress: 2 days and 5 hours left
    // shows 3, and the last 5 hours show 1.
    if (leftTimeText) leftTimeText->SetText(std::to_string(left.Days() + 1));
    if (daysTxt)
        daysTxt->SetText(
            LocalizationMgr::GetText(left.Days() < 2 ? "Activity_Spin_dealline3" : "Activity_Spin_dealline2"));
}

void GiftPackVipUI::OnBuyBtnClick() {
    if (!currentPack) return;
    // The id is copied out so the callback does not need the window to know which pack was paid
    // for.
    const int packId = currentPack->id;
    engine::Ref<GiftPackVipUI> self(this);
    PackPurchase::Buy(kGiftPackPlace, packId, currentPack->productId, ProductId::Gift_VIP,
                      [self, packId](const std::string&) {
                          GiftPackMgr* gifts = GiftPackMgr::Instance();
                          if (!gifts) return;
                          // Delivery comes before the check of self, so a paid pack is granted
                          // even if the window has gone. The end time is read after it, since the
                          // value from OnCreate predates the purchase.
                          gifts->DeliverGiftPack(packId, true, 0);
                          if (self) {
                              self->endTime = gifts->GetPackEndTime(GiftPackKind::VipGift);
                              self->RefreshItems();
                              if (self->buyBtnObj) self->buyBtnObj->SetActive(false);
                          }
                          PackPurchase::OpenRewards({{ItemType::GIFT_VIP, 1}}, {});
                      });
}

void GiftPackVipUI::ClaimItems() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    PlayerMgr* player = PlayerMgr::Instance();
    // The flag is the guard against a second claim: all cells share this action, and one click on
    // any of them grants every reward of the pack.
    if (!gifts || !player || gifts->GetVipItemGetFlag() == 1) return;
    for (const GiftPack_TableItem* row : gifts->GetPacksOfType(GiftPackKind::VipGift)) {
        currentPack = row;
        for (const RewardItem& reward : row->rewardList)
            player->AddReward(reward.itemType, reward.count, RewardSource::Vip, false);
        // Marked as soon as granted, so a run that ends before the reward window closes cannot claim twice.
        gifts->SetVipItemGetFlag(1);
        engine::Ref<GiftPackVipUI> self(this);
        // The callback may run after this window is gone, so it tests self before refreshing the
        // cells.
        PackPurchase::OpenRewards(row->rewardList, [self] {
            if (self) self->RefreshItems();
        });
    }
    // Refreshed at once as well, so the buttons turn into claimed marks without waiting for the
    // reward window's callback.
    RefreshItems();
}

void GiftPackVipUI::RefreshItems() {
    for (const auto& item : itemList)
        if (item) item->SetGetBtnActive();
}

} // namespace Game::UI
