#pragma once

#include "game/core/types/NewSetSource.h"

#include <cstdint>

namespace Game {

// What the reveal window of a newly granted set is opened with.
struct NewSetPopupArgs {
    std::int32_t setId = 0;
    std::int32_t tag = 0;
    NewSetSource source = NewSetSource::None;
};

} // namespace Game
