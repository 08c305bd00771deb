#pragma once

#include <string>

namespace Game {

// Account data deletion request.
struct PlayerDeleteDataReq {
    std::string token;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("token", self.token);
    }
};

} // namespace Game
