/*
 * Holds the values sent to register an account and visits each under its member name.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Account registration request.
struct PlayerRegistrationReq {
    std::int32_t regType = 0;
    std::string socialId;
    std::string name;
    std::int32_t icon = 0;

    static constexpr bool kJsonRecord = true;
    // A visitor sees only what is listed here, so a new member needs its own line.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("regType", self.regType);
        visit("socialId", self.socialId);
        visit("name", self.name);
        visit("icon", self.icon);
    }
};

} // namespace Game
