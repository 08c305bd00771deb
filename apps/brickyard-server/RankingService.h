#pragma once

#include "apps/brickyard-server/RankingBoard.h"
#include "game/net/RankingRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

using Game::AddRankingDataReq;
using Game::AddRankingRecord;
using Game::AddRankingRst;
using Game::RankingData;
using Game::RankingDataReq;
using Game::RankingPlayerData;
using Game::RankingUserDataReq;
using Game::RankPeriod;

class PlayLimits;
class ProfileBook;
class RequestGuard;
class ServerClock;

// The likes ranking: each reported gain counts on the board of its UTC day, of its week (from
// Monday) and of all time, as far as those boards are still open (the current day and week); a
// gain larger than one finished part of its model gives is not taken. "rank/addRank" adds the gains of the logged-in
// user, "rank/selectRankDay" answers pages of 50 places of the first 5000 with the asker's own row,
// "user/queryRankData" a player's public figures. Boards live in memory once read and are written through to the store.
// For the first minute of a UTC day the day board (on Mondays also the week board) is being
// refreshed: reports are not taken and every answer carries the refresh flags.
class RankingService {
public:
    static constexpr std::size_t kPageSize = 50;
    static constexpr std::size_t kListedPlaces = 5000;
    static constexpr std::int64_t kRefreshMillis = 60'000;

    struct Parts {
        ServerStore& store;
        ProfileBook& profiles;
        const RequestGuard& guard;
        const ServerClock& clock;
        const PlayLimits& limits;
    };

    explicit RankingService(Parts parts) : parts_(parts) {}

    void AddRank(const httplib::Request& request, httplib::Response& response);
    void SelectRankDay(const httplib::Request& request, httplib::Response& response);
    void QueryRankData(const httplib::Request& request, httplib::Response& response);

    // The user's public figures as the server takes them: the collection figures within what the
    // tables allow, the like figures the user's sums on the boards of `nowMillis`.
    Game::UserRankingData CheckedFigures(std::int64_t userId, Game::UserRankingData figures, std::int64_t nowMillis);
    // Adds the gains (of any users) to their boards.
    void AddGains(const std::vector<LikeGain>& gains);
    // The likes of a user gained at `atMillis` as gains on its day, week and all-time boards.
    static std::vector<LikeGain> GainsOf(std::int64_t userId, std::int64_t likes, std::int64_t atMillis);
    // One page (1-based) of the board of a period as seen at `nowMillis`, with the asker's row;
    // none for a period that has no board.
    std::optional<RankingData> Page(RankPeriod period, std::int32_t page, std::int64_t askerId, std::int64_t nowMillis);
    // The refresh flags at `nowMillis`: dayRank and weekRank 1 while that board is being refreshed.
    static AddRankingRst RefreshFlags(std::int64_t nowMillis);

private:
    using BoardKey = std::pair<int, std::int64_t>;

    static std::optional<BoardKey> KeyOf(RankPeriod period, std::int64_t nowMillis);
    // Whether the gain's board still takes likes at `nowMillis`.
    static bool IsOpen(const LikeGain& gain, std::int64_t nowMillis);
    // The board, read from the store on first use; the caller holds the lock exclusively.
    RankingBoard& Board(const BoardKey& key);
    RankingPlayerData Row(const BoardEntry& entry, std::int64_t place) const;

    Parts parts_;
    std::shared_mutex mutex_;
    std::map<BoardKey, RankingBoard> boards_;
};

} // namespace server
