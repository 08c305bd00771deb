/*
 * Translates reward item types into currencies, avatar kinds, icon names and statistics counters
 * through switches and one lookup table. ItemTypeToCurrency and AvatarKindOf are the two base
 * mappings; IsCurrencyReward and IsItemReward only test whether they give something other than
 * Undefine, so a new mapping there changes how PlayerMgr::AddReward and ShowReward treat the type.
 * Icon names come from the item switch first, and the avatar coins go on through their currency to
 * GetCurrencyIconName.
 */
#include "game/save/PlayerItemCatalog.h"

#include "game/save/RunningActivities.h"

#include <array>

namespace Game {

// Named cases return at once; the rest leave the switch and are tested against the coin range by
// number.
CurrencyType PlayerItemCatalog::ItemTypeToCurrency(ItemType type) {
    const auto value = static_cast<std::int32_t>(type);
    switch (type) {
    case ItemType::LIKE:
        return CurrencyType::LIKE;
    case ItemType::DIAMOND:
        return CurrencyType::DIAMOND;
    case ItemType::COIN:
        return CurrencyType::COIN;
    case ItemType::KEY:
        return CurrencyType::KEY;
    case ItemType::POWER:
        return CurrencyType::POWER;
    case ItemType::TIPITEM:
        return CurrencyType::TIPITEM;
    // The types without a direct currency are spelled out instead of caught by a default, so a
    // compiler that checks enum switches can point at a newly added type. The avatar coins are in
    // this list too, because the range test below handles them.
    case ItemType::Undefine:
    case ItemType::SET:
    case ItemType::TREASURE_BOX:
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
    constexpr auto firstCoin = static_cast<std::int32_t>(ItemType::ICON_COIN);
    constexpr auto lastCoin = static_cast<std::int32_t>(ItemType::TRAY_COIN);
    // Both enums must keep the avatar coins in the same unbroken order, since only the distance
    // from ICON_COIN is carried over: a type two after ICON_COIN becomes the currency two after
    // CurrencyType::ICON_COIN. Inserting a coin in one enum alone would shift later ones onto
    // wrong currencies.
    if (value >= firstCoin && value <= lastCoin)
        return static_cast<CurrencyType>(static_cast<std::int32_t>(CurrencyType::ICON_COIN) + value - firstCoin);
    return CurrencyType::Undefine;
}

std::string PlayerItemCatalog::GetItemIconName(ItemType type) {
    switch (type) {
    case ItemType::LIKE:
        return "ui_like";
    case ItemType::DIAMOND:
        return "ui_diamond";
    case ItemType::COIN:
        return "ui_gold";
    case ItemType::KEY:
        return "ui_key";
    case ItemType::SET:
    case ItemType::MULTIPLE_SETS:
        return "ui_Modelbox";
    case ItemType::POWER:
        return "ui_power";
    case ItemType::TREASURE_BOX:
        return "ui_box";
    case ItemType::TIPITEM:
        return "ui_tips";
    case ItemType::EXP:
        return "ui_Exp";
    case ItemType::WEEK_TASK_EXP:
        return "ui_WeeklyEXP";
    case ItemType::BP_EXP:
        return "ui_BP";
    case ItemType::BP_PREMUIM:
        return "UI_BP_Premuim";
    case ItemType::GIFT_VIP:
        return "ui_VIPIcon";
    case ItemType::UNLIMIT_POWER:
        return "ui_powerunlimited2";
    case ItemType::REMOVE_AD:
        return "UI_NoAdsIocn";
    case ItemType::COMPLETE_CHAPTER:
        return "ui_Themeicon";
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN: {
        // The icon of an activity token is asked of RunningActivities at each call, by activity
        // type; without that object the name is empty.
        const RunningActivities* activities = RunningActivities::Get();
        if (!activities) return "";
        return activities->GetTokenIcon(type == ItemType::PUZZLE_COIN ? ActivityType::ModelTrip
                                                                      : ActivityType::BattlePass);
    }
    case ItemType::Undefine:
    case ItemType::PLAYER_ICON:
    case ItemType::PLAYER_BANNER:
    case ItemType::PLAYER_BACKGROUND:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::INGAME_DRAWING:
    case ItemType::INGAME_EFFECT:
    case ItemType::INGAME_DESKTOP:
    case ItemType::INGAME_TRAY:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
        break;
    }
    // The avatar coins get their names through the currency table. A currency below ICON_COIN ends
    // with an empty name here, as the other currencies have their names in the switch.
    const CurrencyType coin = ItemTypeToCurrency(type);
    return coin >= CurrencyType::ICON_COIN ? GetCurrencyIconName(coin) : "";
}

std::string PlayerItemCatalog::GetCurrencyIconName(CurrencyType kind) {
    // Indexed by the numeric value of CurrencyType, so the order of the entries has to follow that
    // enum. Empty strings hold the places of values without an icon; removing one would move all
    // later names down.
    static const std::array<const char*, 17> names = {"",
                                                      "ui_like",
                                                      "ui_diamond",
                                                      "ui_gold",
                                                      "ui_key",
                                                      "",
                                                      "ui_power",
                                                      "",
                                                      "",
                                                      "",
                                                      "UI_Avatar_Playericon",
                                                      "UI_Avatar_Playerbanner",
                                                      "UI_Avatar_Playerbg",
                                                      "UI_Avatar_INDr",
                                                      "UI_Avatar_INEff",
                                                      "UI_Avatar_INDe",
                                                      "UI_Avatar_INTray"};
    const auto value = static_cast<std::int32_t>(kind);
    // The bounds match the table's 17 entries: 1 to 16 are looked up, while 0, negative values and
    // 17 or more give an empty name without touching the array. A longer table needs a new upper
    // bound too.
    return value >= 1 && value <= 16 ? names[static_cast<std::size_t>(value)] : "";
}
// Covers the avatar items themselves; the coins of the same kinds are currencies, so ICON_COIN
// gives Undefine here while PLAYER_ICON gives Icon.
AvatarPartType PlayerItemCatalog::AvatarKindOf(ItemType type) {
    switch (type) {
    case ItemType::PLAYER_ICON:
        return AvatarPartType::Icon;
    case ItemType::PLAYER_BANNER:
        return AvatarPartType::Banner;
    case ItemType::PLAYER_BACKGROUND:
        return AvatarPartType::Background;
    case ItemType::INGAME_DRAWING:
        return AvatarPartType::Drawing;
    case ItemType::INGAME_EFFECT:
        return AvatarPartType::Effect;
    case ItemType::INGAME_DESKTOP:
        return AvatarPartType::Desktop;
    case ItemType::INGAME_TRAY:
        return AvatarPartType::Tray;
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::SET:
    case ItemType::POWER:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::EXP:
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
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    return AvatarPartType::Undefine;
}

// Tray is reached through the default branch, so the argument has to be one of the seven real
// kinds. PlayerMgr::AddAvatarItem asks only after it has found the kind's dictionary, which exists
// for those seven alone.
StatKey PlayerItemCatalog::OwnedItemCounter(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon:
        return StatKey::IconNum;
    case AvatarPartType::Banner:
        return StatKey::BannerNum;
    case AvatarPartType::Background:
        return StatKey::BackgroundNum;
    case AvatarPartType::Drawing:
        return StatKey::DrawingNum;
    case AvatarPartType::Effect:
        return StatKey::EffectNum;
    case AvatarPartType::Desktop:
        return StatKey::DesktopNum;
    default:
        return StatKey::TrayNum;
    }
}

bool PlayerItemCatalog::IsCurrencyReward(ItemType type) { return ItemTypeToCurrency(type) != CurrencyType::Undefine; }

bool PlayerItemCatalog::IsItemReward(ItemType type) { return AvatarKindOf(type) != AvatarPartType::Undefine; }

} // namespace Game
