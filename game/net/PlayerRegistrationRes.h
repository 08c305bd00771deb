#pragma once

#include "game/net/PlayerRegistrationData.h"

#include <cstdint>

namespace Game {

// Account registration reply.
struct PlayerRegistrationRes {
    std::int32_t code = 0;
    PlayerRegistrationData data;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("data", self.data);
    }
};

} // namespace Game
