#pragma once

#include <cstdint>

namespace Game {

// Events that advance daily tasks.
enum class TaskEventType : std::int32_t {
    Finish_PCS = 2,
    Finish_Part = 3,
    Cost_Power = 4,
    Collect_Diamond = 5,
    Open_SetBox = 6,
    Finish_Set = 7,
    Cost_Diamond = 8,
    Collect_Like = 9,
    Finish_Theme = 10,
};

} // namespace Game
