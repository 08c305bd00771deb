/*
 * Answers the current UTC time from one process-wide state guarded by a mutex. A fixed time wins
 * over a custom source, and the system clock is read when neither is set. SetFixed and SetSource
 * each clear the other's setting, so the two are not active together.
 */
#include "engine/text/Clock.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    std::mutex mutex;
    std::optional<std::int64_t> fixedTicks;
    Clock::Source source;
};

// A function-local static is built on first use, so the clock also works during the start-up of
// other static objects.
ClockState& State() {
    static ClockState state;
    return state;
}

} // namespace

std::int64_t Clock::SystemUtcNowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

std::int64_t Clock::UtcNowTicks() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixedTicks) return *state.fixedTicks;
    // The source runs with the mutex held, so it may call SystemUtcNowTicks, which takes no lock,
    // but not the other Clock functions.
    if (state.source) return state.source();
    return SystemUtcNowTicks();
}

void Clock::SetFixed(std::int64_t utcTicks) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixedTicks = utcTicks;
    state.source = nullptr;
}

void Clock::Advance(std::int64_t ticks) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.fixedTicks) throw std::logic_error("Clock::Advance needs a fixed clock");
    *state.fixedTicks += ticks;
}

void Clock::SetSource(Source source) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixedTicks.reset();
    state.source = std::move(source);
}

void Clock::UseSystemClock() { SetSource(nullptr); }

} // namespace engine
