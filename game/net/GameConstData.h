#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The identity of the logged-in account as the account library keeps it.
struct GameConstData {
    std::int32_t eventId = 0;
    std::string userId;
    std::string sceneId;
    std::string token;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("eventId", self.eventId);
        visit("userId", self.userId);
        visit("sceneId", self.sceneId);
        visit("token", self.token);
    }
};

} // namespace Game
