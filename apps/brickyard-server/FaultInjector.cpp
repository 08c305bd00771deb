/*
 * Delays each request, then fails a random share of them.
 */
#include "apps/brickyard-server/FaultInjector.h"

#include <chrono>
#include <thread>

namespace server {

FaultInjector::FaultInjector(int delayMillis, double failureRate, std::uint32_t seed)
    : delayMillis_(delayMillis), failureRate_(failureRate), random_(seed) {}

bool FaultInjector::Strike() {
    if (delayMillis_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMillis_));
    if (failureRate_ <= 0.0) return false;
    // Server threads share the generator; the sleep stays outside the lock so that delays can
    // overlap.
    std::lock_guard lock(mutex_);
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < failureRate_;
}

} // namespace server
