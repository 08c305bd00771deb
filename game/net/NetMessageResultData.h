#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The game server's reply envelope with its data kept as text.
struct NetMessageResultData {
    std::int32_t code = -10000;
    std::string data;
    std::string message;

    std::string ToString() const { return "code:" + std::to_string(code) + ",message:" + message + ",data:" + data; }

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("data", self.data);
        visit("message", self.message);
    }
};

} // namespace Game
