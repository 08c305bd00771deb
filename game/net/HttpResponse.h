#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The account library's answer to an HTTP task it ran.
struct HttpResponse {
    std::int32_t eventId = 0;
    std::int32_t retCode = 0;
    std::string resp;
    std::string url;
    std::string key;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("eventId", self.eventId);
        visit("retCode", self.retCode);
        visit("resp", self.resp);
        visit("url", self.url);
        visit("key", self.key);
    }
};

} // namespace Game
