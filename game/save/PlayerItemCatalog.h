#pragma once

#include "game/core/types/CurrencyType.h"
#include "game/core/types/ItemType.h"
#include "game/net/StatKey.h"
#include "game/save/AvatarPartType.h"

#include <string>

namespace Game {

// The fixed mappings of reward item types: their currencies, avatar kinds, icon names and kinds of
// reward. Holds no state.
class PlayerItemCatalog {
public:
    // The currency an item reward adds to; Undefine for other types.
    static CurrencyType ItemTypeToCurrency(ItemType type);
    // The icon sprite name of an item type; empty when it has none.
    static std::string GetItemIconName(ItemType type);
    // The icon sprite name of a currency; empty when it has none.
    static std::string GetCurrencyIconName(CurrencyType kind);
    // The avatar kind an item reward adds to; Undefine for other types.
    static AvatarPartType AvatarKindOf(ItemType type);
    // The statistics counter of the owned items of an avatar kind.
    static StatKey OwnedItemCounter(AvatarPartType kind);
    // A reward shown in the collect window: the four currencies, energy, tips and the avatar coins.
    static bool IsCurrencyReward(ItemType type);
    // A reward that adds an avatar item.
    static bool IsItemReward(ItemType type);
};

} // namespace Game
