#pragma once

#include "game/net/PlayerPrivateKeyData.h"

#include <cstdint>

namespace Game {

// Private key reply.
struct PlayerPrivateKeyRes {
    std::int32_t code = 0;
    PlayerPrivateKeyData data;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("data", self.data);
    }
};

} // namespace Game
