/*
 * Prints a brick kind for messages and hashes it for unordered maps.
 */
#include "game/build/BrickKind.h"

#include <functional>
#include <ostream>

namespace Game {

std::ostream& operator<<(std::ostream& out, const BrickKind& kind) {
    return out << kind.designId << " (colour " << kind.matId << ")";
}

} // namespace Game

std::size_t std::hash<Game::BrickKind>::operator()(const Game::BrickKind& kind) const noexcept {
    const std::size_t design = std::hash<std::string>{}(kind.designId);
    // Shifted copies of the design hash are mixed in, so the two ids do not play symmetric parts.
    return design ^ (std::hash<int>{}(kind.matId) + 0x9e3779b97f4a7c15ull + (design << 6) + (design >> 2));
}
