#pragma once

#include <cstdint>
#include <string>

namespace Game {

// A signing key and its check sum.
struct PlayerPrivateKeyData {
    std::string privateKey;
    std::string md5;
    std::int64_t lastTime = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("privateKey", self.privateKey);
        visit("md5", self.md5);
        visit("lastTime", self.lastTime);
    }
};

} // namespace Game
