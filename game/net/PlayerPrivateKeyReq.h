#pragma once

namespace Game {

// Private key request (no members).
struct PlayerPrivateKeyReq {
    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self&, Visit&&) {}
};

} // namespace Game
