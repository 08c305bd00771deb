/*
 * Clears the part result by assigning a newly constructed object, so a field added later is reset
 * without a change here.
 */
#include "game/save/FinishSessionState.h"

namespace Game {

void FinishSessionState::Reset() {
    const std::int32_t keptSet = setID;
    *this = FinishSessionState();
    setID = keptSet;
}

} // namespace Game
