/*
 * Carries a stored profile and lists its JSON keys in Fields.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The profile as the server stored it.
struct ChangePlayerInfo {
    std::string userName;
    std::int32_t icon = 0;
    std::int32_t frame = 0;
    std::int32_t background = 0;

    static constexpr bool kJsonRecord = true;
    // Self is a template parameter so that one field list serves both const and mutable records.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("userName", self.userName);
        visit("icon", self.icon);
        visit("frame", self.frame);
        visit("background", self.background);
    }
};

} // namespace Game
