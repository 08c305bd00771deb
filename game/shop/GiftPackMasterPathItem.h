#pragma once

#include "engine/ui/Image.h"
#include "game/shop/GiftPackItem.h"

namespace Game::UI {

// A master-path card: bought, buyable (the next pack of today's chain) or locked; a pack
// holding a set grants the set the screen shows, and the last pack ends the chain for today.
class GiftPackMasterPathItem : public GiftPackItem {
public:
    engine::Ref<engine::GameObject> BuyBtnObj, GotImgObj, LockObj, RedPointObj;
    engine::Ref<engine::ui::Text> LockPriceText;
    engine::Ref<engine::ui::Image> SetImage;
    std::vector<engine::Ref<engine::ui::Image>> GrayImageList;
    std::vector<engine::Ref<engine::ui::Text>> GrayTextList;
    int boughtPackId = 0;
    int nextPackId = 0;
    bool isFirst = false;

    // The product a master-path card sells for its PurchaseItem row (NONE for others).
    static ProductId ToMasterPathProduct(int purchaseItemId);

    // Keeps the arguments and shows the rewards, the card's state, its price and the shown set.
    void InitGiftPackItem(const GiftPack_TableItem& row, int bought, int next, bool first,
                          std::function<void()> onDone);
    // Only the next pack of the chain: a free one at once, a paid one after its purchase.
    void OnBuyBtnClick() override;
    // Grants the pack (a set pack grants the shown set); after the last pack opens the new set and closes.
    void Deliver(int packId);

    static void BuildTemplate(GiftPackMasterPathItem& card);

private:
    void ShowState();
    void ShowSetPicture();
    void FinishChain(int setId);
};

} // namespace Game::UI
