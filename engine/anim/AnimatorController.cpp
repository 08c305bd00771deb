/*
 * Finds a controller's state by name; the result points into its vector, null when none matches.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& state : states) {
        if (state.name == stateName) return &state;
    }
    return nullptr;
}

} // namespace engine
