/*
 * Offers the removal of ads in two forms, as a single product and as a pack with further rewards,
 * each with its own button, price label and table row. OnCreate sorts the remove-ads rows into
 * removeAdRow and removeAdPack by the number of their rewards, and the two buy handlers depend on
 * that choice. Both handlers buy through PackPurchase::Buy and end in OpenRewards, but they grant
 * differently: the single product sets the player's no-ads state directly, the pack is delivered
 * by GiftPackMgr. Their callbacks hold only the table row, so they work without the window.
 */
#include "game/shop/NoAdsUI.h"

#include "engine/core/Routine.h"
#include "engine/text/Format.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/types/EntranceType.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PackPurchase.h"
#include "game/shop/ShopReports.h"
#include "game/shop/ShopSound.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game::UI {

namespace {

// Passed to PackPurchase::Buy as the report's store area by both buttons, so the two offers are
// told apart in reports by row id and product.
constexpr int kNoAdsPlace = 4;

// The waits add up: the first sound plays 0.2 seconds after the start and the second 0.7 seconds
// later, at about 0.9 seconds.
engine::Routine AppearSounds() {
    co_await engine::WaitForSeconds(0.2f);
    ShopSound::Play("item_appear_7");
    co_await engine::WaitForSeconds(0.7f);
    ShopSound::Play("item_appear_6");
}

} // namespace

void NoAdsUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 115, true);
    auto* window = root.AddComponent<NoAdsUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 1200}, engine::Color::white())->transform();
    WindowBuilder::Label("Title", panel, {0, 520}, {800, 90}, 56, "No more ads");
    window->buyNoAdsBtn = WindowBuilder::TextButton("BuyNoAdsBtn", panel, {0, 330}, {460, 130}, "");
    window->buyRemoveAdPriceText = window->buyNoAdsBtn->GetComponentInChildren<engine::ui::Text>(true);
    // Both price labels start with this text, and ShowPrice leaves it in place as long as no price
    // is known.
    window->buyRemoveAdPriceText->SetText("--");
    window->DiamondNumText = WindowBuilder::Label("DiamondNumText", panel, {-200, 120}, {300, 70}, 44);
    window->GoldNumText = WindowBuilder::Label("GoldNumText", panel, {200, 120}, {300, 70}, 44);
    window->KeyNumText = WindowBuilder::Label("KeyNumText", panel, {-200, 20}, {300, 70}, 44);
    window->PowerTimeText = WindowBuilder::Label("PowerTimeText", panel, {200, 20}, {300, 70}, 44);
    window->buyNoAdsPackBtn = WindowBuilder::TextButton("BuyNoAdsPackBtn", panel, {0, -170}, {460, 130}, "");
    window->buyRemoveAdPackPriceText = window->buyNoAdsPackBtn->GetComponentInChildren<engine::ui::Text>(true);
    window->buyRemoveAdPackPriceText->SetText("--");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {390, 540}, {100, 100}, "X");
}

void NoAdsUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(buyNoAdsBtn, this, &NoAdsUI::OnBuyNoAdsBtnClick);
    HintDialog::Wire(buyNoAdsPackBtn, this, &NoAdsUI::OnBuyNoAdsPackBtnClick);
    HintDialog::Wire(closeBtn, this, &NoAdsUI::OnCloseBtnClick);
}

void NoAdsUI::OnCreate(const std::any&) {
    if (UserDataManager* store = UserDataManager::Instance()) {
        // Counted before the report reads the value back, so the report includes this opening:
        // after four earlier openings it sends "5".
        store->AddStatInt(StatKey::OpenNoAdsUI, 1, false, StoreCategory::Statistics);
        ShopReports::Event("ad_chose_show",
                           {{"type", "2"},
                            {"P_number", std::to_string(store->GetStatInt(StatKey::OpenNoAdsUI, 0, false,
                                                                          StoreCategory::Statistics))}});
    }
    StartCoroutine(AppearSounds());
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    // Without the gift pack manager both row pointers stay null, which the buy handlers take as
    // nothing to sell.
    if (!gifts) return;
    for (const GiftPack_TableItem* row : gifts->GetPacksOfType(GiftPackKind::RemoveAdPack)) {
        if (!row->rewardList.empty())
            PackPurchase::ShowPrice(row->rewardList.size() > 1 ? buyRemoveAdPackPriceText.get()
                                                               : buyRemoveAdPriceText.get(),
                                    row->productId);
        // The number of rewards tells the two offers apart, here and in the choice of price label
        // above; both tests have to split at the same point. A row with one reward becomes the
        // single offer, a row with four becomes the pack. If several rows fall on the same side,
        // the last one wins.
        if (row->rewardList.size() >= 2) {
            removeAdPack = row;
            ShowPack(*row);
        } else {
            removeAdRow = row;
        }
    }
}

// Writes each amount into the label for its type; a second reward of the same type would overwrite
// the first.
void NoAdsUI::ShowPack(const GiftPack_TableItem& pack) {
    for (const RewardItem& reward : pack.rewardList) {
        const std::string count = std::to_string(reward.count);
        switch (reward.itemType) {
        case ItemType::DIAMOND:
            if (DiamondNumText) DiamondNumText->SetText(count);
            break;
        case ItemType::COIN:
            if (GoldNumText) GoldNumText->SetText(count);
            break;
        case ItemType::KEY:
            if (KeyNumText) KeyNumText->SetText(count);
            break;
        case ItemType::POWER:
            if (PowerTimeText)
                PowerTimeText->SetText(
                    engine::Format("{0}{1}", reward.count, LocalizationMgr::GetText("time_unit_min")));
            break;
        // The types without a label are listed instead of being covered by a default, so a
        // compiler that checks enum switches can point out an ItemType added later.
        case ItemType::Undefine:
        case ItemType::LIKE:
        case ItemType::SET:
        case ItemType::TREASURE_BOX:
        case ItemType::TIPITEM:
        case ItemType::EXP:
        case ItemType::PLAYER_ICON:
        case ItemType::PLAYER_BANNER:
        case ItemType::PLAYER_BACKGROUND:
        case ItemType::WEEK_TASK_EXP:
        case ItemType::BP_EXP:
        case ItemType::BP_PREMUIM:
        case ItemType::GIFT_VIP:
        case ItemType::UNLIMIT_POWER:
        case ItemType::ICON_COIN:
        case ItemType::BANNER_COIN:
        case ItemType::BACKGROUND_COIN:
        case ItemType::DRAWING_COIN:
        case ItemType::EFFECT_COIN:
        case ItemType::DESKTOP_COIN:
        case ItemType::TRAY_COIN:
        case ItemType::REMOVE_AD:
        case ItemType::INGAME_DRAWING:
        case ItemType::INGAME_EFFECT:
        case ItemType::INGAME_DESKTOP:
        case ItemType::INGAME_TRAY:
        case ItemType::SEASON_COIN:
        case ItemType::SEASON_SCORE:
        case ItemType::PUZZLE_COIN:
        case ItemType::BP_COIN:
        case ItemType::MULTIPLE_SETS:
        case ItemType::COMPLETE_CHAPTER:
            break;
        }
    }
}

// Static, so that a purchase callback can call it after the window is gone. If the reward window
// does not open, no close action is set and the offer stays up.
void NoAdsUI::OpenRewards(const GiftPack_TableItem& row) {
    UIMgr* windows = UIMgr::Instance();
    auto* reward =
        windows ? dynamic_cast<PlayerGetRewardUI*>(windows->Open("PlayerGetRewardUI", row.rewardList)) : nullptr;
    if (!reward) return;
    reward->OnCloseAction = [] {
        // Looks the manager up again, because this runs when the player closes the reward window,
        // long after OpenRewards has returned.
        if (UIMgr* open = UIMgr::Instance()) {
            open->Close("AdChoiceUI");
            open->Close("NoAdsUI");
        }
    };
}

void NoAdsUI::OnBuyNoAdsBtnClick() {
    if (!removeAdRow) return;
    // The callback captures this copy of the pointer instead of the window, which may be closed
    // before the store answers.
    const GiftPack_TableItem* row = removeAdRow;
    PackPurchase::Buy(kNoAdsPlace, row->id, row->productId, ProductId::RemoveAd, [row](const std::string&) {
        if (PlayerMgr* player = PlayerMgr::Instance()) player->SetNoAds();
        // The no-ads state is set before the event goes out, so whoever redraws on it can already
        // read the new state.
        if (UIMgr* windows = UIMgr::Instance())
            windows->SendEvent(GameEventId::MAIN_SCREEN_REFRESH, EntranceType::Undefine);
        OpenRewards(*row);
    });
}

void NoAdsUI::OnBuyNoAdsPackBtnClick() {
    if (!removeAdPack) return;
    const GiftPack_TableItem* row = removeAdPack;
    PackPurchase::Buy(kNoAdsPlace, row->id, row->productId, ProductId::RemoveAdPack, [row](const std::string&) {
        // The whole row is delivered by its id, so the goods come from the table and not from what
        // the labels show.
        if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->DeliverGiftPack(row->id, true, 0);
        OpenRewards(*row);
    });
}

} // namespace Game::UI
