/*
 * Mixes two integers in unsigned arithmetic, where overflow wraps. Order matters: Combine(1, 2) is
 * 35, Combine(2, 1) is 67.
 */
#include "game/core/random/HashCombiner.h"

#include <bit>

namespace Game {

int32_t HashCombiner::Combine(int32_t h1, int32_t h2) {
    const uint32_t u1 = static_cast<uint32_t>(h1);
    return static_cast<int32_t>((std::rotl(u1, 5) + u1) ^ static_cast<uint32_t>(h2));
}

} // namespace Game
