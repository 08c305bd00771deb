#pragma once

#include <cstdint>
#include <mutex>

namespace server {

class ServerClock;

// How many logins the server takes: a burst of `burst` at once, then one more every
// `refillMillis` of the server clock, for all callers together.
class LoginLimiter {
public:
    static constexpr int kBurst = 60;
    static constexpr std::int64_t kRefillMillis = 100;

    explicit LoginLimiter(const ServerClock& clock) : clock_(clock) {}

    // Takes one login; false when none is left for now.
    bool Take();

private:
    const ServerClock& clock_;
    std::mutex mutex_;
    double left_ = kBurst;
    std::int64_t lastMillis_ = -1;
};

} // namespace server
