#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game {
class DiamondStore_TableItem;
}

namespace Game::UI {

// A cell of the shop: one DiamondStore row, diamonds for money (type 1) or energy for
// diamonds (type 2), with its price and count; a click buys it.
class ShopItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> itemPriceText, itemNumText;
    engine::Ref<engine::GameObject> freeTextObj, diamondObj;
    const DiamondStore_TableItem* row = nullptr;
    int cost = 0;

    // Shows the row's count and price.
    void SetItemData(const DiamondStore_TableItem& item);
    // Energy: free, or the next diamond price; diamonds: the store's price text when known.
    void RefreshPrice();
    // Buys the row: energy for diamonds, or diamonds through the purchase module.
    void OnItemClick();

protected:
    void Awake() override;

private:
    void BuyPower();
    void BuyDiamonds();
};

} // namespace Game::UI
