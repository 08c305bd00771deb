/*
 * Holds three default floats; Create returns them as an independent copy.
 */
#pragma once

namespace Game {

struct DefaultTuningValues {
    float first = 0.3f;
    float second = 0.01f;
    float third = 145.0f;

    static DefaultTuningValues Create() { return DefaultTuningValues{}; }
};

} // namespace Game
