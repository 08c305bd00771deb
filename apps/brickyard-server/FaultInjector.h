#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace server {

// Artificial trouble for trying the client's retries: a wait before every answer and a share of
// requests that fail, drawn from a seeded generator so that a run can be repeated.
class FaultInjector {
public:
    FaultInjector(int delayMillis, double failureRate, std::uint32_t seed);

    // Waits the delay (on the calling server thread); true when this request is to fail.
    bool Strike();

private:
    int delayMillis_;
    double failureRate_;
    std::mutex mutex_;
    std::mt19937 random_;
};

} // namespace server
