/*
 * Decides which shop rows the player is offered: it filters the table by type, ownership and time
 * window, then groups what is left in pairs. Item texts and times come from the table, so one that
 * cannot be read is logged and drops only its own row. Times are compared in UTC, by the server
 * clock when there is one and the device clock otherwise.
 */
#include "game/profile/AvatarShopModule.h"

#include "engine/core/Debug.h"
#include "game/core/CallLog.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game {

namespace {

// Accepted forms, the zone designator first.
constexpr const char* kFormats[] = {"yyyy-MM-ddTHH:mm:ssK", "yyyy-MM-ddTHH:mm:ss.fffK", "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"};

engine::DateTime ServerUtcNow() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    return time ? time->UtcNow() : engine::DateTime::UtcNow();
}

} // namespace

void AvatarShopModule::Init() { CallLog::Record("AvatarShopModule.Init"); }

AvatarPartType AvatarShopModule::PlayerMgrKind(ItemType kind) { return PlayerMgr::AvatarKindOf(kind); }

// An unknown part or a missing player counts as not owned, so ownership does not hide rows in
// those cases.
bool AvatarShopModule::IsOwned(ItemType kind, int id) {
    const AvatarPartType part = GetPartType(kind);
    PlayerMgr* player = PlayerMgr::Instance();
    return part != AvatarPartType::Undefine && player && player->GetAvatarItem(part, id) != nullptr;
}

// Turns the exception of an unreadable reward text into nullopt, so a loop over the table can go
// on.
std::optional<RewardItem> AvatarShopModule::ItemOf(const AvatarShop_TableItem& row) {
    try {
        return row.ShopRewardData();
    } catch (const std::exception&) {
        engine::Debug::LogWarning("AvatarShop: row " + std::to_string(row.id) + " names no item: " + row.rewardStr);
        return std::nullopt;
    }
}

// Takes the first format that fits. A result of Local kind is converted to UTC; any other keeps
// its clock figures and is just marked as UTC, so a bare date means midnight UTC.
std::optional<engine::DateTime> AvatarShopModule::ParseUtc(const std::string& text) {
    for (const char* format : kFormats) {
        engine::DateTime parsed;
        if (!engine::DateTime::TryParseExact(text, format, parsed)) continue;
        if (parsed.Kind() == engine::DateTimeKind::Local) return parsed.ToUniversalTime();
        return engine::DateTime::SpecifyKind(parsed, engine::DateTimeKind::Utc);
    }
    return std::nullopt;
}

// Both ends are inclusive, and an empty text leaves its side open. An unreadable time hides the
// row instead of leaving it open.
bool AvatarShopModule::IsInTimeWindow(const std::string& start, const std::string& end) {
    const engine::DateTime now = ServerUtcNow();
    for (const auto& [text, isStart] : {std::pair{&start, true}, std::pair{&end, false}}) {
        if (text->empty()) continue;
        const std::optional<engine::DateTime> bound = ParseUtc(*text);
        if (!bound) {
            engine::Debug::LogWarning("AvatarShop: the time \"" + *text + "\" is no ISO 8601 date-time");
            return false;
        }
        if (isStart ? now.Ticks() < bound->Ticks() : now.Ticks() > bound->Ticks()) return false;
    }
    return true;
}

std::optional<std::vector<AvatarShopModule::ShopRow>> AvatarShopModule::GetShopRows(int shopType) const {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return std::nullopt;
    ShopRow kept;
    for (const AvatarShop_TableItem* row : tables->avatarShopTable.Items()) {
        if (row->type != shopType) continue;
        const std::optional<RewardItem> item = ItemOf(*row);
        // For avatar kinds the reward's count carries the item id, which is why it is passed to
        // IsOwned as one.
        if (!item || IsOwned(item->itemType, item->count) || !IsInTimeWindow(row->startTime, row->endTime)) continue;
        kept.push_back(row);
    }
    // An empty result becomes nullopt, so a returned list holds at least one entry.
    if (kept.empty()) return std::nullopt;
    std::vector<ShopRow> pairs;
    // Steps by two in table order, and an odd last row stands alone: five rows give {0,1}, {2,3},
    // {4}.
    for (std::size_t i = 0; i < kept.size(); i += 2)
        pairs.push_back(i + 1 < kept.size() ? ShopRow{kept[i], kept[i + 1]} : ShopRow{kept[i]});
    return pairs;
}

} // namespace Game
