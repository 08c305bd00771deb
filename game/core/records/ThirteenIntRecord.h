#pragma once

#include <array>
#include <cstdint>

namespace Game {

// 13 int32 fields, all zero after construction.
struct ThirteenIntRecord {
    std::array<std::int32_t, 13> fields{};
};

} // namespace Game
