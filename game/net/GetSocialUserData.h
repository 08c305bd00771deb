/*
 * Carries the profile fields of one social account between JSON and memory through the shared
 * member list in Fields. GetSocialUserDataRes wraps it as the data part of a reply, and a member
 * the reply lacks keeps the default given here.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Public figures of a social account, shown on the data-choice screen.
struct GetSocialUserData {
    std::string userId;
    std::int32_t playerIcon = 0;
    std::int32_t playerBanner = 0;
    std::int32_t playerBackground = 0;
    std::string nickName;
    std::int32_t lv = 0;
    std::int32_t coinCount = 0;
    std::int32_t diamondCount = 0;
    std::int32_t totalLikeCount = 0;
    std::int32_t getSetCount = 0;
    std::int32_t completeSetCount = 0;
    std::int32_t completeThemeCount = 0;
    std::string updateTimeStamp;

    // Marks the type for JsonRecordType, without which JsonRecord would not accept it.
    static constexpr bool kJsonRecord = true;
    // Self is const when writing and mutable when reading, so one list serves both directions.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("userId", self.userId);
        visit("playerIcon", self.playerIcon);
        visit("playerBanner", self.playerBanner);
        visit("playerBackground", self.playerBackground);
        visit("nickName", self.nickName);
        visit("lv", self.lv);
        visit("coinCount", self.coinCount);
        visit("diamondCount", self.diamondCount);
        visit("totalLikeCount", self.totalLikeCount);
        visit("getSetCount", self.getSetCount);
        visit("completeSetCount", self.completeSetCount);
        visit("completeThemeCount", self.completeThemeCount);
        visit("updateTimeStamp", self.updateTimeStamp);
    }
};

} // namespace Game
