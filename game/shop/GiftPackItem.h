#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/ProductId.h"

#include <functional>
#include <vector>

namespace Game {
class GiftPack_TableItem;
class RewardImageUI;
} // namespace Game

namespace Game::UI {

// A three-choose-one card: one pack's rewards and price; buying it grants the pack and shows
// the rewards.
class GiftPackItem : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<RewardImageUI>> GoodsItemList;
    engine::Ref<engine::ui::Text> ItemPriceText;
    engine::Ref<engine::ui::Button> buyBtn;
    const GiftPack_TableItem* packRow = nullptr;
    std::function<void()> callback;

    // The product a three-choose-one card sells for its PurchaseItem row (NONE for others).
    static ProductId ToProduct(int purchaseItemId);

    // Keeps the row and callback; shows a paid row's price and the rewards.
    void InitGiftPackItem(const GiftPack_TableItem& row, std::function<void()> onDone);
    // Buys a paid row; on success grants it and opens the rewards, whose close runs the callback
    // and closes the screen.
    virtual void OnBuyBtnClick();

    // Adds `cells` reward cells, a price label and a buy button to a card template.
    static void BuildCard(GiftPackItem& card, int cells);

protected:
    void Awake() override;
    // Each reward of the row in the cell of its index; rewards beyond the cells are not shown.
    void ShowRewards();
};

} // namespace Game::UI
