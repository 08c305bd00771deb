#pragma once

#include <cstdint>

namespace Game {

// An answer of the account library: only its event id.
struct EventResponse {
    std::int32_t eventId = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("eventId", self.eventId);
    }
};

} // namespace Game
