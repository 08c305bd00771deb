#pragma once

#include "game/shop/ProductId.h"

#include "game/core/types/RewardItem.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace Game {

class PurchaseItem_TableItem;

// How offer screens sell for money: the PurchaseItem row names the store product; the label
// shows the store's price text when one is known; a purchase reports its click, buys through
// the purchase module and, on success, runs the grant and reports the result.
class PackPurchase {
public:
    static const PurchaseItem_TableItem* ItemOf(int purchaseItemId);
    // Puts the store's price text of the row on the label; keeps the label's text without one.
    static void ShowPrice(engine::ui::Text* label, int purchaseItemId);
    // Nothing without the purchase module or the row. `state` is the report's store area and
    // `reportId` the item id it names.
    static void Buy(int state, int reportId, int purchaseItemId, ProductId product,
                    std::function<void(const std::string& order)> onSuccess);
    // Opens the reward window with the rewards; `onClose` runs when the player closes it.
    static void OpenRewards(const std::vector<RewardItem>& rewards, std::function<void()> onClose);
};

} // namespace Game
