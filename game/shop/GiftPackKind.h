#pragma once

#include <cstdint>

namespace Game {

// Kinds of gift packs (the GiftPack table's giftType).
enum class GiftPackKind : std::int32_t {
    None = 0,
    ThreeChoiceOne = 1,
    MasterPath = 2,
    DailyGift = 3,
    VipGift = 4,
    NewPlayer = 5,
    RemoveAdPack = 6,
};

// Why an offer screen was opened (its open parameter).
enum class PopupOpenMode : std::int32_t {
    None = -1,
    Auto = 0,
    Start = 1,
    EnterIcon = 2,
    Guide = 3
};

// The currency that was short when an offer was asked for; also the shop tab it leads to.
enum class FlyIconType : std::int32_t {
    None = 0,
    Diamond = 1,
    Power = 2
};

// Stages of the automatic offer chain.
enum class AutoPopupStage : std::int32_t {
    None = 0,
    NewPlayer = 1,
    SpinFree = 2,
    VipGift = 3,
    CheckIn = 4,
    DailyAdSet = 5,
    Vip = 6
};

} // namespace Game
