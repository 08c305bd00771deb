#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"
#include "game/shop/ShopTab.h"

#include <vector>

namespace Game::UI {

class ShopButtomUI;
class ShopItemUI;

// The shop window "ShopUI": diamonds for money and energy for diamonds on two tabs, with the
// player's currencies; its open parameter is the tab.
class ShopUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> diamondText, coinText, powerText;
    engine::Ref<engine::GameObject> diamondObj, powerObj;
    std::vector<engine::Ref<ShopButtomUI>> indexList;
    std::vector<engine::Ref<ShopItemUI>> diamondItemList, powerItemList;
    engine::Ref<engine::ui::Button> closeBtn;
    ShopTab currentTab = ShopTab::None;

    static void BuildTemplate(engine::GameObject& root);

    // Takes the tab (a ShopTab or its int value), shows its page and fills every cell.
    void OnCreate(const std::any& param) override;
    // Switches the open window to a tab, as a tab button does.
    void SetShopUiShowInfo(ShopTab tab);
    void SetCurrency();
    // Refills the energy cells (the energy module's daily reset).
    void RefreshPowerItems();

    // The reward window for a purchase; closing it refreshes an open shop's currencies.
    static void OpenRewards(const std::vector<RewardItem>& rewards);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPage();
    void RefreshTabs();
    void FillItems();
};

} // namespace Game::UI
