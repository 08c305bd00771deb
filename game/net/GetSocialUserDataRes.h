#pragma once

#include "game/net/GetSocialUserData.h"

#include <cstdint>

namespace Game {

// Reply of the social account data query.
struct GetSocialUserDataRes {
    std::int32_t code = 0;
    GetSocialUserData data;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("data", self.data);
    }
};

} // namespace Game
