#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Body of the social account data query.
struct GetSocialUserDataReq {
    std::int32_t socialType = 0;
    std::string socialId;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("socialType", self.socialType);
        visit("socialId", self.socialId);
    }
};

} // namespace Game
