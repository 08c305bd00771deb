#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/window/UIObject.h"
#include "game/net/StatKey.h"
#include "game/profile/AvatarShopModule.h"

#include <utility>
#include <vector>

namespace Game::UI {

// The profile avatar shop "AvatarShopUI": the icon, banner and background offers in rows of two with
// the three coin amounts, or the sold-out view.
class AvatarShopUI : public UIObject {
public:
    static constexpr const char* kRowItem = "AvatarShopItemUI";

    engine::Ref<engine::GameObject> soldOutObj;
    std::vector<std::pair<CurrencyType, engine::Ref<engine::ui::Text>>> coinTexts;
    engine::Ref<engine::ui::LoopListView> listView;
    std::vector<AvatarShopModule::ShopRow> rows;

    void OnCreate(const std::any& param) override;
    // BUY_AVATAR_SUCCESS refreshes the list, CURRENCY the coin texts.
    void OnEvent(GameEventId id, const std::any& arg) override;
    // Reads the offers again; none left shows the sold-out view.
    void RefreshList();
    void RefreshCoins();

    static void BuildTemplate(engine::GameObject& root);

protected:
    // Which shop, its coins and its reports.
    struct ShopConfig {
        int shopType;
        std::vector<CurrencyType> coins;
        const char* state;
        StatKey openStat;
    };
    virtual ShopConfig Config() const;
    static void BuildWindow(engine::GameObject& root, AvatarShopUI& window, const ShopConfig& config);

private:
    void ShowSoldOut();
};

// The in-game avatar shop "AvatarInGameShopUI": the book, effect, desk and tray offers.
class AvatarInGameShopUI : public AvatarShopUI {
public:
    static void BuildTemplate(engine::GameObject& root);

protected:
    ShopConfig Config() const override;
};

} // namespace Game::UI
