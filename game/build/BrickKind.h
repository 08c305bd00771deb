#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace Game {

// What makes two bricks interchangeable: the design (Bricks row id) and the colour (Materials
// row id). Ghosts, loose bricks, tray icons and sorting boxes match on it.
struct BrickKind {
    std::string designId;
    int matId = 0;

    friend bool operator==(const BrickKind&, const BrickKind&) = default;
};

// Writes "designId (colour matId)".
std::ostream& operator<<(std::ostream& out, const BrickKind& kind);

} // namespace Game

// Hashes both ids, so that kinds key unordered maps.
template <>
struct std::hash<Game::BrickKind> {
    std::size_t operator()(const Game::BrickKind& kind) const noexcept;
};
