/*
 * Copies a whole record but keeps the target's own isLight.
 */
#include "game/save/StageData.h"

namespace Game {

void StageData::CopyFrom(const StageData& other) {
    // Held aside because the assignment overwrites it.
    const bool keptLight = isLight;
    *this = other;
    isLight = keptLight;
}

} // namespace Game
