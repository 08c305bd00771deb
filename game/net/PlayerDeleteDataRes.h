/*
 * Carries the status code of a deletion reply, visited under the JSON key "code".
 */
#pragma once

#include <cstdint>

namespace Game {

// Account data deletion reply.
struct PlayerDeleteDataRes {
    std::int32_t code = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
    }
};

} // namespace Game
