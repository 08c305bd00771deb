/*
 * A plain record of one user's figures that hands its own members to a visitor, so code that walks
 * the fields needs no member list of its own. Every number starts at zero, so a fresh record can
 * be passed on before it is filled.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The player's public figures, sent with profile changes and in ranking replies.
struct UserRankingData {
    std::int32_t userId = 0;
    std::string name;
    std::int32_t icon = 0;
    std::int32_t frame = 0;
    std::int32_t background = 0;
    std::int32_t like = 0;
    std::int32_t allLike = 0;
    std::int32_t dayLike = 0;
    std::int32_t weekLike = 0;
    std::int32_t getSet = 0;
    std::int32_t finishSet = 0;
    std::int32_t finishTheme = 0;
    std::int32_t finishActivtyTheme = 0;
    std::int32_t level = 0;
    std::int32_t vip = 0;

    static constexpr bool kJsonRecord = true;
    // Self is deduced, so this one listing serves a const record, for reading, and a mutable one,
    // whose members the visitor can assign. A new member stays invisible to visitors until it gets
    // a line here.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("userId", self.userId);
        visit("name", self.name);
        visit("icon", self.icon);
        visit("frame", self.frame);
        visit("background", self.background);
        visit("like", self.like);
        visit("allLike", self.allLike);
        visit("dayLike", self.dayLike);
        visit("weekLike", self.weekLike);
        visit("getSet", self.getSet);
        visit("finishSet", self.finishSet);
        visit("finishTheme", self.finishTheme);
        visit("finishActivtyTheme", self.finishActivtyTheme);
        visit("level", self.level);
        visit("vip", self.vip);
    }
};

} // namespace Game
