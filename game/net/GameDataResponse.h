#pragma once

#include <cstdint>
#include <string>

namespace Game {

// An account library result: code 0 on success, the data texts it carries.
struct GameDataResponse {
    std::int32_t eventId = 0;
    std::int32_t code = 0;
    std::string data;
    std::string message;
    std::string gameData;
    std::string social;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("eventId", self.eventId);
        visit("code", self.code);
        visit("data", self.data);
        visit("message", self.message);
        visit("gameData", self.gameData);
        visit("social", self.social);
    }
};

} // namespace Game
