#pragma once

namespace Game {

// First-run upload request (no members; the upload sends the enciphered data).
struct InitUserDataReq {
    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self&, Visit&&) {}
};

} // namespace Game
