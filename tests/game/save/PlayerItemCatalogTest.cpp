/*
 * Pins the fixed lookups from item and currency types to currencies, avatar kinds, reward kinds
 * and icon names. Each test walks a table of expected values and calls the PlayerItemCatalog
 * functions directly, so no player, store or window is needed and the order of the rows does not
 * matter.
 */
#include "game/save/PlayerItemCatalog.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Game;

namespace {

TEST(PlayerItemCatalogTest, ItemTypesMapToCurrenciesAvatarKindsAndRewardKinds) {
    // One item type with the answers expected from four lookups. In the rows below, a type with a
    // currency is a currency reward, a type with an avatar kind is an item reward, and no type is
    // both.
    struct Case {
        ItemType type;
        CurrencyType currency;
        AvatarPartType avatar;
        bool currencyReward;
        bool itemReward;
    };
    // Some types have neither a currency nor an avatar kind, and both flags are then false. SET is
    // one of them: CurrencyType has a SET of its own, but the item does not map to it.
    const Case cases[] = {
        {ItemType::Undefine, CurrencyType::Undefine, AvatarPartType::Undefine, false, false},
        {ItemType::LIKE, CurrencyType::LIKE, AvatarPartType::Undefine, true, false},
        {ItemType::KEY, CurrencyType::KEY, AvatarPartType::Undefine, true, false},
        {ItemType::SET, CurrencyType::Undefine, AvatarPartType::Undefine, false, false},
        {ItemType::POWER, CurrencyType::POWER, AvatarPartType::Undefine, true, false},
        {ItemType::TREASURE_BOX, CurrencyType::Undefine, AvatarPartType::Undefine, false, false},
        {ItemType::TIPITEM, CurrencyType::TIPITEM, AvatarPartType::Undefine, true, false},
        {ItemType::PLAYER_ICON, CurrencyType::Undefine, AvatarPartType::Icon, false, true},
        {ItemType::PLAYER_BACKGROUND, CurrencyType::Undefine, AvatarPartType::Background, false, true},
        {ItemType::UNLIMIT_POWER, CurrencyType::Undefine, AvatarPartType::Undefine, false, false},
        {ItemType::ICON_COIN, CurrencyType::ICON_COIN, AvatarPartType::Undefine, true, false},
        {ItemType::TRAY_COIN, CurrencyType::TRAY_COIN, AvatarPartType::Undefine, true, false},
        {ItemType::REMOVE_AD, CurrencyType::Undefine, AvatarPartType::Undefine, false, false},
        {ItemType::INGAME_DRAWING, CurrencyType::Undefine, AvatarPartType::Drawing, false, true},
        {ItemType::INGAME_TRAY, CurrencyType::Undefine, AvatarPartType::Tray, false, true},
        {ItemType::SEASON_COIN, CurrencyType::Undefine, AvatarPartType::Undefine, false, false},
    };
    for (const Case& c : cases) {
        // The trace adds the type's number to a failure message, since the expectations are the
        // same lines for every row. They do not stop the loop, so one run shows all wrong rows.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(PlayerItemCatalog::ItemTypeToCurrency(c.type), c.currency);
        EXPECT_EQ(PlayerItemCatalog::AvatarKindOf(c.type), c.avatar);
        EXPECT_EQ(PlayerItemCatalog::IsCurrencyReward(c.type), c.currencyReward);
        EXPECT_EQ(PlayerItemCatalog::IsItemReward(c.type), c.itemReward);
    }
}

TEST(PlayerItemCatalogTest, IconNamesOfItemsAndCurrencies) {
    // An empty name means that the catalog has no fixed icon for the type, as with PLAYER_ICON and
    // INGAME_TRAY. Different types may share a picture: SET and MULTIPLE_SETS both give
    // "ui_Modelbox".
    const std::pair<ItemType, const char*> items[] = {
        {ItemType::SET, "ui_Modelbox"},
        {ItemType::MULTIPLE_SETS, "ui_Modelbox"},
        {ItemType::COIN, "ui_gold"},
        {ItemType::UNLIMIT_POWER, "ui_powerunlimited2"},
        {ItemType::ICON_COIN, "UI_Avatar_Playericon"},
        {ItemType::DESKTOP_COIN, "UI_Avatar_INDe"},
        {ItemType::REMOVE_AD, "UI_NoAdsIocn"},
        {ItemType::COMPLETE_CHAPTER, "ui_Themeicon"},
        {ItemType::PLAYER_ICON, ""},
        {ItemType::INGAME_TRAY, ""},
        {ItemType::SEASON_SCORE, ""},
        {ItemType::PUZZLE_COIN, ""}, // without the activity module
    };
    for (const auto& [type, icon] : items) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(PlayerItemCatalog::GetItemIconName(type), icon);
    }
    EXPECT_EQ(PlayerItemCatalog::GetCurrencyIconName(CurrencyType::POWER), "ui_power");
    // A named currency can lack an icon too, so callers have to be ready for an empty name.
    EXPECT_EQ(PlayerItemCatalog::GetCurrencyIconName(CurrencyType::WEEK_LIKE), "");
    EXPECT_EQ(PlayerItemCatalog::GetCurrencyIconName(CurrencyType::TRAY_COIN), "UI_Avatar_INTray");
    // Numbers cast to CurrencyType, here 17 and -1, must also give an empty name. If names were
    // taken from an array by index, -1 would fall before its first entry.
    EXPECT_EQ(PlayerItemCatalog::GetCurrencyIconName(static_cast<CurrencyType>(17)), "");
    EXPECT_EQ(PlayerItemCatalog::GetCurrencyIconName(static_cast<CurrencyType>(-1)), "");
}

} // namespace
