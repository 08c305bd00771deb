#pragma once

#include "game/net/CodeDataReply.h"
#include "game/net/UserRankingData.h"

#include <cstdint>
#include <string>
#include <vector>

// The wire records of the ranking messages 1000 "rank/addRank", 1001 "rank/selectRankDay" and
// 1002 "user/queryRankData", shared by the game and the development server and read and written
// through JsonRecord.
namespace Game {

// Ranking periods as sent in "type".
enum class RankPeriod : std::int32_t {
    None = 0,
    DayRank = 1,
    WeekRank = 2,
    AllRank = 3,
    LastDayRank = 4,
    LastWeekRank = 5
};

// One pending like gain as message 1000 sends it (the saved form is AddRankingData).
struct AddRankingRecord {
    std::int32_t like = 0;
    std::int32_t levelId = 0;
    std::int64_t time = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("like", self.like);
        visit("levelId", self.levelId);
        visit("time", self.time);
    }
};

// Body of message 1000.
struct AddRankingDataReq {
    std::int32_t userId = 0;
    std::string name;
    std::int32_t icon = 0;
    std::int32_t frame = 0;
    std::int32_t like = 0;
    std::int32_t level = 0;
    std::int32_t vip = 0;
    std::int32_t levelId = 0;
    std::string md5;
    UserRankingData rankData;
    std::vector<AddRankingRecord> rankList;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("userId", self.userId);
        visit("name", self.name);
        visit("icon", self.icon);
        visit("frame", self.frame);
        visit("like", self.like);
        visit("level", self.level);
        visit("vip", self.vip);
        visit("levelId", self.levelId);
        visit("md5", self.md5);
        visit("rankData", self.rankData);
        visit("rankList", self.rankList);
    }
};

// Data of the answer to message 1000.
struct AddRankingRst {
    std::int32_t type = 0;
    std::int32_t dayRank = 0;
    std::int32_t weekRank = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("type", self.type);
        visit("dayRank", self.dayRank);
        visit("weekRank", self.weekRank);
    }
};

// Body of message 1001.
struct RankingDataReq {
    std::int32_t type = 0;
    std::int32_t page = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("type", self.type);
        visit("page", self.page);
    }
};

// One row of a ranking page.
struct RankingPlayerData {
    std::int32_t userId = 0;
    std::string name;
    std::int32_t icon = 0;
    std::int32_t frame = 0;
    std::int32_t like = 0;
    std::int32_t rankNo = 0;
    std::int32_t level = 0;
    std::int32_t vip = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("userId", self.userId);
        visit("name", self.name);
        visit("icon", self.icon);
        visit("frame", self.frame);
        visit("like", self.like);
        visit("rankNo", self.rankNo);
        visit("level", self.level);
        visit("vip", self.vip);
    }
};

// Data of the answer to message 1001: one page of a board and the asker's own row.
struct RankingData {
    std::int32_t type = 0;
    std::int32_t page = 0;
    std::int32_t totalPage = 0;
    std::int32_t dayRank = 0;
    std::int32_t weekRank = 0;
    std::vector<RankingPlayerData> rankUserList;
    RankingPlayerData myRankUser;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("type", self.type);
        visit("page", self.page);
        visit("totalPage", self.totalPage);
        visit("dayRank", self.dayRank);
        visit("weekRank", self.weekRank);
        visit("rankUserList", self.rankUserList);
        visit("myRankUser", self.myRankUser);
    }
};

// Body of message 1002.
struct RankingUserDataReq {
    std::int32_t findUserId = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("findUserId", self.findUserId);
    }
};

using AddRankingDataRes = CodeDataReply<AddRankingRst>;
using RankingDataRes = CodeDataReply<RankingData>;
using RankingUserDataRes = CodeDataReply<UserRankingData>;

} // namespace Game
