/*
 * Holds the code and message of an upload reply; a reply without a code member leaves 0 here.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Reply of the first-run upload.
struct InitUserDataRes {
    std::int32_t code = 0;
    std::string message;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("code", self.code);
        visit("message", self.message);
    }
};

} // namespace Game
