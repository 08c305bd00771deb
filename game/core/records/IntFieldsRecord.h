#pragma once

#include <array>
#include <cstdint>

namespace Game {

// 40 int32 fields, all zero after construction.
struct IntFieldsRecord {
    std::array<std::int32_t, 40> fields{};
};

} // namespace Game
