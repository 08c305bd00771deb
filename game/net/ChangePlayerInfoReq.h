/*
 * Carries the profile values to upload together with the ranking data, and lists their JSON keys
 * in Fields.
 */
#pragma once

#include "game/net/UserRankingData.h"

#include <cstdint>
#include <string>

namespace Game {

// Body of the profile upload.
struct ChangePlayerInfoReq {
    std::string userName;
    std::int32_t icon = 0;
    std::int32_t frame = 0;
    std::int32_t background = 0;
    UserRankingData rankData;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("userName", self.userName);
        visit("icon", self.icon);
        visit("frame", self.frame);
        visit("background", self.background);
        // The ranking data is visited as one nested value under its own key.
        visit("rankData", self.rankData);
    }
};

} // namespace Game
