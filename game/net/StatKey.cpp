/*
 * Translates a StatKey into the name its counter is stored under, by using the key's number as the
 * index into a fixed table.
 */
#include "game/net/StatKey.h"

#include <array>

namespace Game {

// The order of the table has to follow the numbers of the enumeration: PartStart is 1 and reads
// names[1], StartPowerPart is 65 and reads names[65]. The empty entry at 0 makes that direct index
// possible. A name left out still compiles, shifts the later ones and leaves an empty string at
// the end.
const std::string& StatKeyName(StatKey key) {
    static const std::array<std::string, kStatKeyLast + 1> names = {
        "",
        "PartStart",
        "PartFinish",
        "SetUnlock",
        "SetGet",
        "SetStart",
        "SetEnd",
        "ThemeUnlock",
        "GetThemeSeriesCount",
        "ThemeStart",
        "ThemeEnd",
        "ChapterStart",
        "ChapterEnd",
        "DayPartFinish",
        "ModelTripPartFinish",
        "IapPurchaseNum",
        "IapPurchaseTimes",
        "AllADRewardCount",
        "PlayerLevel",
        "AllBuyPowerNum",
        "DayBuyPowerNum",
        "IconNum",
        "BannerNum",
        "BackgroundNum",
        "DrawingNum",
        "DesktopNum",
        "TrayNum",
        "EffectNum",
        "PlayDays",
        "PlayerName",
        "OpenTaskUI",
        "OpenRankingUI",
        "OpenMainThemeLibraryUI",
        "OpenLimitThemeLibraryUI",
        "OpenMainThemeScene",
        "OpenPowerPopUI",
        "OpenPowerShopUI",
        "OpenExchangeIconTheme",
        "OpenExchangeIconStore",
        "OpenSetBoxUI",
        "OpenSetGoldUI",
        "OpenSpinUI",
        "OpenBpUI",
        "DiamondExchangeCoin",
        "DiamondExchangePower",
        "DiamondExchangeKey",
        "OpenSetBoxCount",
        "TotalOpenDiamondShopCount",
        "ManualOpenDiamondShopCount",
        "SpinCount",
        "OpenPlayerInfoUI",
        "OpenAdChoiceUI",
        "OpenNoAdsUI",
        "OpenAvatarShopUI",
        "OpenAvatarInGameShopUI",
        "PowerUnlimitedUICount",
        "AdCount",
        "AdInterstitiaCount",
        "AdRewardVideoCount",
        "AdNativeCount",
        "IsInAlternativePhase",
        "CreateVersion",
        "CurrentVersion",
        "VersionUpdate",
        "AppVersion",
        "StartPowerPart",
    };
    // Both results are references to static strings, so they stay valid after the call.
    static const std::string none;
    const int value = static_cast<int>(key);
    // An enum class can hold any int through a cast, so the range is checked before indexing.
    if (value < kStatKeyFirst || value > kStatKeyLast) return none;
    return names[static_cast<std::size_t>(value)];
}

} // namespace Game
