#pragma once

#include "game/net/ChangePlayerInfo.h"

#include <cstdint>

namespace Game {

// Reply of the profile upload.
struct ChangePlayerInfoRes {
    std::int32_t code = 0;
    ChangePlayerInfo data;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("data", self.data);
    }
};

} // namespace Game
