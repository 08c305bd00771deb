/*
 * Numbers the notification kinds and turns each back into its name. The enumerators run from 0
 * without gaps, which lets the value serve as the index into the name table. The enumerators, the
 * count and the table depend on each other and have to change together.
 */
#pragma once

#include <cstdint>

namespace Game {

// Kinds of red-dot notifications.
enum class RedTipType : std::int32_t {
    None = 0,
    NewSet = 1,
    LimitedSaleRefresh = 2,
    UnLockSet = 3,
    ChapterThemeReward = 4,
    ActivtyThemeReward = 5,
    TaskFinish = 6,
    HaveKey = 7,
    NewIcon = 8,
    NewBanner = 9,
    NewBackground = 10,
    VipGift = 11,
    BpReward = 12,
    SpinFree = 13,
    MasterPathGift = 14,
    NewName = 15,
    Mail = 16,
    NewDrawing = 17,
    NewEffect = 18,
    NewDesktop = 19,
    NewTray = 20,
    SeasonBpReward = 21,
    SeasonSpinFree = 22,
    SevenDay = 23,
    DailyAdSet = 24,
};

// One more than the last enumerator, DailyAdSet at 24. A new kind at the end needs this raised, or
// its name comes back empty.
inline constexpr std::int32_t kRedTipTypeCount = 25;

// The kind's name as the code spells it ("TaskFinish").
inline const char* RedTipTypeName(RedTipType kind) {
    // Names stand in enumerator order, so entry 6 is "TaskFinish". The array size is fixed by the
    // count: an extra name does not compile, but a missing one leaves a null pointer at the end
    // that the range check below would let through.
    static constexpr const char* names[kRedTipTypeCount] = {"None",
                                                            "NewSet",
                                                            "LimitedSaleRefresh",
                                                            "UnLockSet",
                                                            "ChapterThemeReward",
                                                            "ActivtyThemeReward",
                                                            "TaskFinish",
                                                            "HaveKey",
                                                            "NewIcon",
                                                            "NewBanner",
                                                            "NewBackground",
                                                            "VipGift",
                                                            "BpReward",
                                                            "SpinFree",
                                                            "MasterPathGift",
                                                            "NewName",
                                                            "Mail",
                                                            "NewDrawing",
                                                            "NewEffect",
                                                            "NewDesktop",
                                                            "NewTray",
                                                            "SeasonBpReward",
                                                            "SeasonSpinFree",
                                                            "SevenDay",
                                                            "DailyAdSet"};
    // The index is signed, so a negative value needs its own test; anything outside the table
    // yields an empty string instead of null.
    const auto index = static_cast<std::int32_t>(kind);
    return index >= 0 && index < kRedTipTypeCount ? names[index] : "";
}

} // namespace Game
