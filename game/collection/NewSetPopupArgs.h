#pragma once

#include "game/core/types/NewSetSource.h"

namespace Game {

// The open parameter of the new-set reveal: the set, the model's tag as the caller knows it,
// and where the set came from (which decides where the reveal returns).
struct NewSetPopupArgs {
    int setId = 0;
    int tag = 0;
    NewSetSource source = NewSetSource::None;
};

} // namespace Game
