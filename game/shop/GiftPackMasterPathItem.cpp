/*
 * Shows one step of the master-path chain and sells it. InitGiftPackItem stores the chain's
 * progress and derives one of three looks from it: bought, buyable or locked. A click on the next
 * pack ends in Deliver, at once for a free pack or after the purchase for a paid one. Deliver
 * opens the rewards for a pack in mid-chain; once the last pack is granted, FinishChain records
 * the end, presents the new set and closes the screen.
 */
#include "game/shop/GiftPackMasterPathItem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PackPurchase.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/tables/TableMgr.h"
#include "game/ui/RewardImageUI.h"
#include "game/ui/SetBoxArt.h"
#include "game/ui/UIGrayUtil.h"

#include <string>

namespace Game::UI {

namespace {

constexpr int kGiftPackPlace = 2;
constexpr float kGrayAlpha = 0.6f;
constexpr const char* kWindow = "GiftPackMasterPathMCUI";
constexpr const char* kFreeKey = "Purchase_energy_FREEbutton";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Covers the chain's own purchase rows, apart from those of ToProduct; other ids become NONE,
// which OnBuyBtnClick passes on to Buy unchanged.
ProductId GiftPackMasterPathItem::ToMasterPathProduct(int purchaseItemId) {
    switch (purchaseItemId) {
    case 24:
        return ProductId::Gift_MasterPath_499;
    case 27:
        return ProductId::Gift_MasterPath_999;
    default:
        return ProductId::NONE;
    }
}

// Differs from the base method in its parameters, so it hides that one instead of overriding it:
// callers of this type have to supply the chain's progress.
void GiftPackMasterPathItem::InitGiftPackItem(const GiftPack_TableItem& row, int bought, int next, bool first,
                                              std::function<void()> onDone) {
    // The fields come first because ShowRewards and ShowState work from them, not from arguments.
    packRow = &row;
    boughtPackId = bought;
    nextPackId = next;
    isFirst = first;
    callback = std::move(onDone);
    ShowRewards();
    ShowState();
    const bool free = row.productId == -1;
    // This text sits on the buy button; the locked look has its own label, which ShowState fills.
    if (free && ItemPriceText)
        ItemPriceText->SetText(LocalizationMgr::GetText(kFreeKey));
    else if (!free)
        PackPurchase::ShowPrice(ItemPriceText.get(), row.productId);
    ShowSetPicture();
}

void GiftPackMasterPathItem::ShowState() {
    const bool free = packRow->productId == -1;
    // Relies on ids rising along the chain. With rows 10 to 13, 11 bought and 12 next, cards 10
    // and 11 are bought, 12 is buyable and 13 is locked. The first card needs no id comparison:
    // any bought pack means it was bought, and none means it is buyable.
    const bool bought = isFirst ? boughtPackId != 0 : boughtPackId >= packRow->id;
    const bool buyable = isFirst ? boughtPackId == 0 : packRow->id == nextPackId;
    if (bought) {
        SetShown(BuyBtnObj, false);
        SetShown(LockObj, false);
        for (const auto& image : GrayImageList) UIGrayUtil::SetGray(image.get(), kGrayAlpha);
        for (const auto& text : GrayTextList) UIGrayUtil::SetGrayText(text.get(), kGrayAlpha);
        SetShown(GotImgObj, true);
    } else if (buyable) {
        SetShown(BuyBtnObj, true);
        // The red dot is a child of the buy button, so the other two looks hide it together with
        // the button.
        SetShown(RedPointObj, free);
        SetShown(LockObj, false);
        SetShown(GotImgObj, false);
    } else {
        SetShown(BuyBtnObj, false);
        SetShown(GotImgObj, false);
        SetShown(LockObj, true);
        if (!LockPriceText) return;
        if (free)
            LockPriceText->SetText(LocalizationMgr::GetText(kFreeKey));
        else
            PackPurchase::ShowPrice(LockPriceText.get(), packRow->productId);
    }
}

void GiftPackMasterPathItem::ShowSetPicture() {
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!SetImage || !gifts) return;
    const int setId = gifts->GetCurrentUnboughtSetId();
    engine::Debug::Log("GiftPackMgr setId = " + std::to_string(setId));
    // Without a positive set id the picture keeps what it had.
    if (setId > 0)
        ResPackageMgr::LoadTextureSprite(SetImage.get(), "UI_Box" + std::to_string(setId),
                                         SetBoxArt::UiBoxTexturePath(setId));
}

void GiftPackMasterPathItem::OnBuyBtnClick() {
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    // Asks the manager for the next pack instead of using the stored nextPackId, so a card filled
    // before the chain moved on cannot sell out of turn.
    if (!packRow || !gifts || packRow->id != gifts->GetNextMasterPathPackId()) return;
    const int packId = packRow->id;
    if (packRow->productId == -1) {
        Deliver(packId);
        return;
    }
    if (!PackPurchase::ItemOf(packRow->productId)) return;
    engine::Ref<GiftPackMasterPathItem> self(this);
    PackPurchase::Buy(kGiftPackPlace, packId, packRow->productId, ToMasterPathProduct(packRow->productId),
                      [self, packId](const std::string&) {
                          if (self) self->Deliver(packId);
                      });
}

void GiftPackMasterPathItem::Deliver(int packId) {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    // Read before the grant, which may change the current unbought set; the same id then goes to
    // both the grant and FinishChain, so the set presented is the set granted.
    const int setId = gifts->GetCurrentUnboughtSetId();
    const GiftPack_TableItem* row = gifts->GetPack(packId);
    gifts->DeliverGiftPack(packId, true, setId);
    // Compared after the grant so that the pack just delivered counts. In mid-chain the rewards
    // open with an empty callback, which leaves this screen open.
    if (gifts->GetBoughtMasterPathPackId() != gifts->GetLastMasterPathPackId()) {
        if (row) PackPurchase::OpenRewards(row->rewardList, {});
        return;
    }
    if (setId > 0) FinishChain(setId);
}

void GiftPackMasterPathItem::FinishChain(int setId) {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    // The end of the chain is recorded before the lookups below, so it holds even when no model or
    // window manager is found.
    gifts->SetMasterPathBuyFlag(1);
    gifts->StepBackShowSetIndex();
    TableMgr* tables = TableMgr::Instance();
    const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(setId) : nullptr;
    UIMgr* windows = UIMgr::Instance();
    if (!model || !windows) return;
    windows->Open("GetNewSetUI", NewSetPopupArgs{model->id, model->tag, NewSetSource::None});
    // Sent while the screen is still open; GiftPackMasterPathUI answers it by refilling its cards
    // and set picture.
    windows->SendEvent(GameEventId::GIFTPACK_BUY_SUC, GiftPackKind::MasterPath);
    const std::function<void()> done = callback; // closing the screen destroys this card
    if (done) done();
    windows->Close(kWindow);
}

void GiftPackMasterPathItem::BuildTemplate(GiftPackMasterPathItem& card) {
    // Has to come first: the button and cells it creates are used below.
    BuildCard(card, 3);
    engine::Transform* at = card.transform();
    card.BuyBtnObj = card.buyBtn->gameObject();
    card.RedPointObj = WindowBuilder::Panel("RedPoint", card.BuyBtnObj->transform(), {140, 40}, {30, 30},
                                            engine::Color(0.9f, 0.1f, 0.1f, 1.0f))
                           ->gameObject();
    // The "Got" label and the lock share the buy button's place and size, so ShowState must leave
    // just one of the three visible.
    card.GotImgObj = WindowBuilder::Label("GotImg", at, {200, -130}, {300, 100}, 40, "Got")->gameObject();
    card.LockObj = WindowBuilder::Rect("Lock", at, {200, -130}, {300, 100})->gameObject();
    card.LockPriceText = WindowBuilder::Label("LockPriceText", card.LockObj->transform(), {0, 0}, {300, 100}, 40);
    card.SetImage = WindowBuilder::Panel("SetImage", at, {-330, -130}, {120, 120}, engine::Color::white());
    for (const auto& cell : card.GoodsItemList)
        if (cell && cell->rewardImg) card.GrayImageList.emplace_back(cell->rewardImg.get());
    card.GrayTextList.emplace_back(card.LockPriceText.get());
}

} // namespace Game::UI
