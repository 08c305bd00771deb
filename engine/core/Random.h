#pragma once

#include "engine/math/Vector.h"

#include <functional>

namespace engine {

// The engine's shared generator. Tests seed it with InitState or script its
// draws: an int source answers Range(int, int); a value source gives the unit
// draws behind value, Range(float, float) and insideUnitCircle.
class Random {
public:
    using IntSource = std::function<int(int minInclusive, int maxExclusive)>;
    using ValueSource = std::function<float()>;

    // [min, max); min when max == min; (max, min] when max < min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    static float value();
    // A point uniformly inside the circle of radius 1.
    static Vector2 insideUnitCircle();

    static void InitState(int seed);

    // An empty function gives the draws back to the generator.
    static void SetIntSource(IntSource source);
    static void SetValueSource(ValueSource source);
};

} // namespace engine
