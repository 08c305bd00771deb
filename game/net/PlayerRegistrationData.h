/*
 * Holds one account as plain fields and lists them once in Fields, which pairs each JSON key with
 * its member.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// A registered account.
struct PlayerRegistrationData {
    std::string googleId;
    std::string img;
    std::string tiktokId;
    std::string facebookId;
    std::string name;
    std::int32_t id = 0;
    std::int32_t userId = 0;
    std::int32_t head_id = 0;
    std::string appleId;
    std::string email;
    std::string twitterId;
    std::string token;
    std::int32_t oldUserFlag = 0;

    static constexpr bool kJsonRecord = true;
    // Self is deduced, so the same list can serve a const record being written and a mutable one
    // being read.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("googleId", self.googleId);
        visit("img", self.img);
        visit("tiktokId", self.tiktokId);
        visit("facebookId", self.facebookId);
        visit("name", self.name);
        visit("id", self.id);
        visit("userId", self.userId);
        // The key keeps the underscore, unlike its neighbours; changing the spelling changes the
        // JSON.
        visit("head_id", self.head_id);
        visit("appleId", self.appleId);
        visit("email", self.email);
        visit("twitterId", self.twitterId);
        visit("token", self.token);
        visit("oldUserFlag", self.oldUserFlag);
    }
};

} // namespace Game
