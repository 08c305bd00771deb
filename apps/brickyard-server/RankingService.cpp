/*
 * Answers the ranking requests from boards keyed by kind and period number. A report is checked,
 * split into gains per board, written to the store and to the boards already in memory, and then
 * the profile is saved with fresh sums. A page request turns its period into a board key, loads
 * and sorts that board if needed, and joins the entries with the profiles. One shared mutex guards
 * the boards: exclusive for loading, sorting and adding, shared for building a page.
 */
#include "apps/brickyard-server/RankingService.h"

#include "apps/brickyard-server/PlayLimits.h"
#include "apps/brickyard-server/ProfileBook.h"
#include "apps/brickyard-server/RequestGuard.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerReply.h"
#include "game/core/records/JsonRecord.h"

#include <httplib.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace server {
namespace {

// Board kinds as kept in the store.
enum BoardKind : int {
    kDayBoard = 1,
    kWeekBoard = 2,
    kAllBoard = 3
};

// Sums are 64-bit but the records sent have 32-bit fields, so 3,000,000,000 is sent as
// 2,147,483,647 instead of wrapping.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A body that does not convert gives a default record, so handlers go on with default values
// instead of failing here.
template <class T>
T Read(const engine::Json& body) {
    return Game::JsonRecord::FromJson<T>(body).value_or(T{});
}

} // namespace

std::vector<LikeGain> RankingService::GainsOf(std::int64_t userId, std::int64_t likes, std::int64_t atMillis) {
    return {LikeGain{userId, kDayBoard, ServerClock::DayOf(atMillis), likes, atMillis},
            LikeGain{userId, kWeekBoard, ServerClock::WeekOf(atMillis), likes, atMillis},
            LikeGain{userId, kAllBoard, 0, likes, atMillis}};
}

// Day and week numbers run on without gaps, so the previous period is the current number minus 1.
// A value without a case here gives none, which matters because SelectRankDay casts the client's
// number unchecked.
std::optional<RankingService::BoardKey> RankingService::KeyOf(RankPeriod period, std::int64_t nowMillis) {
    switch (period) {
    case RankPeriod::DayRank:
        return BoardKey{kDayBoard, ServerClock::DayOf(nowMillis)};
    case RankPeriod::WeekRank:
        return BoardKey{kWeekBoard, ServerClock::WeekOf(nowMillis)};
    case RankPeriod::AllRank:
        return BoardKey{kAllBoard, 0};
    case RankPeriod::LastDayRank:
        return BoardKey{kDayBoard, ServerClock::DayOf(nowMillis) - 1};
    case RankPeriod::LastWeekRank:
        return BoardKey{kWeekBoard, ServerClock::WeekOf(nowMillis) - 1};
    case RankPeriod::None:
        break;
    }
    return std::nullopt;
}

// The key must equal the current one, so a past day or week takes no more likes. The all-time
// board has no end and falls to the default.
bool RankingService::IsOpen(const LikeGain& gain, std::int64_t nowMillis) {
    switch (gain.period) {
    case kDayBoard:
        return gain.periodKey == ServerClock::DayOf(nowMillis);
    case kWeekBoard:
        return gain.periodKey == ServerClock::WeekOf(nowMillis);
    default:
        return true;
    }
}

// The like figures the client sent are overwritten with the store's sums; the rest is only brought
// into range.
Game::UserRankingData RankingService::CheckedFigures(std::int64_t userId, Game::UserRankingData figures,
                                                     std::int64_t nowMillis) {
    figures = parts_.limits.Bounded(std::move(figures));
    figures.allLike = Clamped(parts_.store.UserLikes(userId, kAllBoard, 0));
    figures.weekLike = Clamped(parts_.store.UserLikes(userId, kWeekBoard, ServerClock::WeekOf(nowMillis)));
    figures.dayLike = Clamped(parts_.store.UserLikes(userId, kDayBoard, ServerClock::DayOf(nowMillis)));
    return figures;
}

// Compares the period now with the one a minute ago. At 00:00:30 UTC that is still yesterday, so
// dayRank is 1; at 00:01:00 it is 00:00:00 of the same day, so it is 0.
AddRankingRst RankingService::RefreshFlags(std::int64_t nowMillis) {
    AddRankingRst flags;
    const std::int64_t before = nowMillis - kRefreshMillis;
    flags.dayRank = ServerClock::DayOf(before) != ServerClock::DayOf(nowMillis) ? 1 : 0;
    flags.weekRank = ServerClock::WeekOf(before) != ServerClock::WeekOf(nowMillis) ? 1 : 0;
    return flags;
}

RankingBoard& RankingService::Board(const BoardKey& key) {
    auto found = boards_.find(key);
    if (found == boards_.end())
        found = boards_.emplace(key, RankingBoard(parts_.store.Board(key.first, key.second))).first;
    return found->second;
}

// Store and memory change under one exclusive lock. Otherwise a board loaded between the two steps
// would read the gains from the store and then receive them again from Add.
void RankingService::AddGains(const std::vector<LikeGain>& gains) {
    std::unique_lock lock(mutex_);
    parts_.store.AddLikes(gains);
    for (const LikeGain& gain : gains) {
        // A board not in memory needs nothing here, since its first use reads the sums from the
        // store.
        const auto loaded = boards_.find(BoardKey{gain.period, gain.periodKey});
        if (loaded != boards_.end()) loaded->second.Add(gain.userId, gain.likes, gain.atMillis);
    }
}

RankingPlayerData RankingService::Row(const BoardEntry& entry, std::int64_t place) const {
    RankingPlayerData row;
    row.userId = Clamped(entry.userId);
    row.like = Clamped(entry.likes);
    row.rankNo = Clamped(place);
    // A user without a profile still gets a row, with name, icon, frame, level and vip left at
    // their defaults.
    if (const std::optional<PublicProfile> profile = parts_.profiles.Find(entry.userId)) {
        row.name = profile->figures.name;
        row.icon = profile->figures.icon;
        row.frame = profile->figures.frame;
        row.level = profile->figures.level;
        row.vip = profile->figures.vip;
    }
    return row;
}

std::optional<RankingData> RankingService::Page(RankPeriod period, std::int32_t page, std::int64_t askerId,
                                                std::int64_t nowMillis) {
    const std::optional<BoardKey> key = KeyOf(period, nowMillis);
    if (!key || page < 1) return std::nullopt;
    RankingBoard* board = nullptr;
    {
        // Loading and sorting change the board and need the exclusive lock; the page is then built
        // under a shared one so that several can be built at once. The pointer outlives the gap
        // because std::map does not move its elements and boards are not erased here.
        std::unique_lock lock(mutex_);
        board = &Board(*key);
        board->Order();
    }
    std::shared_lock lock(mutex_);
    RankingData data;
    const AddRankingRst flags = RefreshFlags(nowMillis);
    data.dayRank = flags.dayRank;
    data.weekRank = flags.weekRank;
    data.type = static_cast<std::int32_t>(period);
    data.page = page;
    const std::size_t listed = std::min(board->Size(), kListedPlaces);
    // Rounds up: 101 listed places give (101 + 49) / 50 = 3 pages.
    data.totalPage = static_cast<std::int32_t>((listed + kPageSize - 1) / kPageSize);
    const std::size_t first = static_cast<std::size_t>(page - 1) * kPageSize;
    // A page past the end is no error: it has no rows but still carries the page count and the
    // asker's row. Page 3 starts at index 100, and its first row gets place 101.
    if (first < listed) {
        const std::size_t count = std::min(kPageSize, listed - first);
        std::size_t place = first;
        for (const BoardEntry& entry : board->Slice(first, count))
            data.rankUserList.push_back(Row(entry, static_cast<std::int64_t>(++place)));
    }
    const std::optional<BoardEntry> own = board->EntryOf(askerId);
    const std::optional<std::size_t> ownPlace = board->PlaceOf(askerId);
    if (own && ownPlace) {
        // The asker's rank is the place when listed, 0 when on the board but beyond the listed
        // places, and -1 when not on it.
        data.myRankUser = Row(*own, *ownPlace <= kListedPlaces ? static_cast<std::int64_t>(*ownPlace) : 0);
    } else {
        data.myRankUser = Row(BoardEntry{askerId, 0, 0}, -1);
    }
    return data;
}

void RankingService::AddRank(const httplib::Request& request, httplib::Response& response) {
    const std::optional<CheckedMessage> message = parts_.guard.Message(request, response);
    if (!message) return;
    const AddRankingDataReq report = Read<AddRankingDataReq>(message->body);
    const std::int64_t now = parts_.clock.NowMillis();
    AddRankingRst answer = RefreshFlags(now);
    // During a refresh nothing is stored, neither gains nor profile; the client learns this from
    // the flags.
    if (answer.dayRank == 1 || answer.weekRank == 1) return ServerReply::Ok(response, Game::JsonRecord::ToJson(answer));
    std::vector<LikeGain> gains;
    auto add = [&](std::int64_t likes, std::int32_t modelId, std::int64_t at) {
        // One report can add several parts, and each is held to its own model's limit; a part that
        // breaks it is dropped without refusing the rest.
        if (likes <= 0 || likes > parts_.limits.MaxPartLikes(modelId)) return;
        // A time ahead of the server's is pulled back to now. A pending gain from Tuesday reported
        // on Wednesday counts for the week and all time, but no longer for Tuesday's day board.
        for (const LikeGain& gain : GainsOf(message->userId, likes, std::min(at, now)))
            if (IsOpen(gain, now)) gains.push_back(gain);
    };
    // A report is either one current gain or a list of pending ones; with a positive like the list
    // is not read.
    if (report.like > 0)
        add(report.like, report.levelId, now);
    else
        for (const AddRankingRecord& pending : report.rankList) add(pending.like, pending.levelId, pending.time);
    AddGains(gains);
    // Must follow AddGains, because CheckedFigures reads the sums back from the store and would
    // otherwise save them without this report's likes.
    parts_.profiles.Put(message->userId, CheckedFigures(message->userId, report.rankData, now), now);
    answer.type = 1;
    ServerReply::Ok(response, Game::JsonRecord::ToJson(answer));
}

void RankingService::SelectRankDay(const httplib::Request& request, httplib::Response& response) {
    const std::optional<CheckedMessage> message = parts_.guard.Message(request, response);
    if (!message) return;
    const RankingDataReq query = Read<RankingDataReq>(message->body);
    const std::optional<RankingData> page =
        Page(static_cast<RankPeriod>(query.type), query.page, message->userId, parts_.clock.NowMillis());
    if (!page) return ServerReply::Refuse(response, kReplyInvalidArgument, "unknown ranking type or page");
    ServerReply::Ok(response, Game::JsonRecord::ToJson(*page));
}

void RankingService::QueryRankData(const httplib::Request& request, httplib::Response& response) {
    const std::optional<CheckedMessage> message = parts_.guard.Message(request, response);
    if (!message) return;
    const RankingUserDataReq query = Read<RankingUserDataReq>(message->body);
    // Looks up the user asked for, not the asker. The like figures are those of that user's last
    // Put and are not summed anew.
    const std::optional<PublicProfile> profile = parts_.profiles.Find(query.findUserId);
    if (!profile) return ServerReply::Refuse(response, kReplyUserNotFound, "no such user");
    ServerReply::Ok(response, Game::JsonRecord::ToJson(profile->figures));
}

} // namespace server
