#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The engine's wall clock: the current UTC time in 100-ns ticks since 0001-01-01.
// By default it reads the system clock; tests fix it, advance it, or give their own source.
class Clock {
public:
    using Source = std::function<std::int64_t()>;

    static std::int64_t UtcNowTicks();

    // Stops the clock at the given UTC ticks until Advance, SetSource or UseSystemClock.
    static void SetFixed(std::int64_t utcTicks);
    // Moves a fixed clock forward (or back); throws std::logic_error when the clock is not fixed.
    static void Advance(std::int64_t ticks);
    static void SetSource(Source source);
    static void UseSystemClock();

    static std::int64_t SystemUtcNowTicks();
};

} // namespace engine
