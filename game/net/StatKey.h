/*
 * Defines the numbered statistics counters and the bounds that StatKeyName uses to size and check
 * its name table.
 */
#pragma once

#include <string>

namespace Game {

// Statistics counters, stored under their value names in category 9 of the user data store.
enum class StatKey {
    // The numbers are indexes into the table in StatKeyName and run without gaps. A new counter
    // goes at the end, with the next number, a name in the table and a higher kStatKeyLast.
    PartStart = 1,
    PartFinish = 2,
    SetUnlock = 3,
    SetGet = 4,
    SetStart = 5,
    SetEnd = 6,
    ThemeUnlock = 7,
    GetThemeSeriesCount = 8,
    ThemeStart = 9,
    ThemeEnd = 10,
    ChapterStart = 11,
    ChapterEnd = 12,
    DayPartFinish = 13,
    ModelTripPartFinish = 14,
    IapPurchaseNum = 15,
    IapPurchaseTimes = 16,
    AllADRewardCount = 17,
    PlayerLevel = 18,
    AllBuyPowerNum = 19,
    DayBuyPowerNum = 20,
    IconNum = 21,
    BannerNum = 22,
    BackgroundNum = 23,
    DrawingNum = 24,
    DesktopNum = 25,
    TrayNum = 26,
    EffectNum = 27,
    PlayDays = 28,
    PlayerName = 29,
    OpenTaskUI = 30,
    OpenRankingUI = 31,
    OpenMainThemeLibraryUI = 32,
    OpenLimitThemeLibraryUI = 33,
    OpenMainThemeScene = 34,
    OpenPowerPopUI = 35,
    OpenPowerShopUI = 36,
    OpenExchangeIconTheme = 37,
    OpenExchangeIconStore = 38,
    OpenSetBoxUI = 39,
    OpenSetGoldUI = 40,
    OpenSpinUI = 41,
    OpenBpUI = 42,
    DiamondExchangeCoin = 43,
    DiamondExchangePower = 44,
    DiamondExchangeKey = 45,
    OpenSetBoxCount = 46,
    TotalOpenDiamondShopCount = 47,
    ManualOpenDiamondShopCount = 48,
    SpinCount = 49,
    OpenPlayerInfoUI = 50,
    OpenAdChoiceUI = 51,
    OpenNoAdsUI = 52,
    OpenAvatarShopUI = 53,
    OpenAvatarInGameShopUI = 54,
    PowerUnlimitedUICount = 55,
    AdCount = 56,
    // The spelling matches the table entry, which is the stored name; changing it there would look
    // up a different value.
    AdInterstitiaCount = 57,
    AdRewardVideoCount = 58,
    AdNativeCount = 59,
    IsInAlternativePhase = 60,
    CreateVersion = 61,
    CurrentVersion = 62,
    VersionUpdate = 63,
    AppVersion = 64,
    StartPowerPart = 65,
};

// Number 0 is no counter, and StatKeyName answers it with an empty name.
inline constexpr int kStatKeyFirst = 1;
// Has to equal the highest number above: the table has kStatKeyLast + 1 entries, here 66, and
// higher values get an empty name.
inline constexpr int kStatKeyLast = 65;

// The value name under which the counter is stored ("PartStart"); empty for a value
// outside the enumeration.
const std::string& StatKeyName(StatKey key);

} // namespace Game
