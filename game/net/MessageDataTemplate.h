#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The game server's reply envelope around a feature record T.
template <class T>
struct MessageDataTemplate {
    std::int32_t code = 0;
    T data{};
    std::string message;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("data", self.data);
        visit("message", self.message);
    }
};

} // namespace Game
