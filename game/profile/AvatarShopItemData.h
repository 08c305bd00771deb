#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/ItemType.h"
#include "game/tables/AvatarShop_TableItem.h"
#include "game/ui/RewardImageUI.h"

namespace Game::UI {

// One avatar shop cell: the item's kind title, its preview and its price; its buy button pays in
// coins, or opens the coin top-up for the missing ones, and delivers the item.
class AvatarShopItemData : public engine::MonoBehaviour {
public:
    // What the shop derives from an item kind.
    struct KindInfo {
        const char* titleKey = nullptr;
        float previewScale = 1.0f;
        int reportCode = 0; // 0: no purchase report
        int exchangeType = 0;
        int exchangeState = 8;
    };

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<RewardImageUI> rewardImageUI;
    engine::Ref<engine::ui::Image> costIcon;
    engine::Ref<engine::ui::Text> costText;
    const AvatarShop_TableItem* row = nullptr;
    CurrencyType currencyType = CurrencyType::Undefine;
    int needNum = 0;
    int haveCostNum = 0;

    // Shows the row: title, price and a preview that ignores taps.
    void SetData(const AvatarShop_TableItem* shown);
    // Buys the shown item.
    void OnShopItemClick();

    static KindInfo InfoOf(ItemType kind);
    static void BuildCell(engine::GameObject& cell);

protected:
    void Awake() override;

private:
    void OnTopUpDone();
    void ReportPurchase(int diamond) const;
    void Deliver() const;
};

} // namespace Game::UI
