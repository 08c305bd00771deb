#pragma once

#include "engine/text/DateTime.h"
#include "game/core/Singleton.h"
#include "game/core/types/ItemType.h"
#include "game/save/AvatarPartType.h"
#include "game/tables/AvatarShop_TableItem.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

// The avatar shops' offers: the AvatarShop rows of a shop that are on sale now and not owned yet,
// in pairs for the two-cell list rows. Holds no state.
class AvatarShopModule : public Singleton<AvatarShopModule> {
public:
    // Which shop a row belongs to.
    enum ShopType {
        OutGame = 1,
        InGame = 2
    };
    using ShopRow = std::vector<const AvatarShop_TableItem*>;

    void Init();

    // The offered rows of the shop in pairs (an odd last one alone); none when nothing is offered.
    std::optional<std::vector<ShopRow>> GetShopRows(int shopType) const;
    // True when the item's kind has an owned-item set and the player owns the item.
    static bool IsOwned(ItemType kind, int id);
    // True when start <= server UTC now <= end. A text with "Z" or an offset is converted to UTC, one
    // without is read as UTC; an empty text leaves that side open; a text that does not parse is never in.
    static bool IsInTimeWindow(const std::string& start, const std::string& end);
    static AvatarPartType GetPartType(ItemType kind) { return PlayerMgrKind(kind); }
    // The row's item; none (logged) when its text is not two numbers around "_".
    static std::optional<RewardItem> ItemOf(const AvatarShop_TableItem& row);
    // An ISO 8601 date-time text as UTC; none when it does not parse.
    static std::optional<engine::DateTime> ParseUtc(const std::string& text);

private:
    static AvatarPartType PlayerMgrKind(ItemType kind);
};

} // namespace Game
