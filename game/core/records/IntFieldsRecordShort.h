#pragma once

#include <array>
#include <cstdint>

namespace Game {

// 29 int32 fields, all zero after construction.
struct IntFieldsRecordShort {
    std::array<std::int32_t, 29> fields{};
};

} // namespace Game
