#pragma once

#include <cstdint>

namespace Game {

// A server reply of a result code and one record T.
template <class T>
struct CodeDataReply {
    std::int32_t code = 0;
    T data;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("data", self.data);
    }
};

} // namespace Game
