/*
 * Keeps a shared, fractional count of free logins: each call first credits the time passed, up to
 * the burst, then spends one whole login or refuses.
 */
#include "apps/brickyard-server/LoginLimiter.h"

#include "apps/brickyard-server/ServerClock.h"

#include <algorithm>

namespace server {

bool LoginLimiter::Take() {
    std::lock_guard lock(mutex_);
    const std::int64_t now = clock_.NowMillis();
    // After 250 ms, 2.5 logins come back.
    if (lastMillis_ >= 0 && now > lastMillis_)
        left_ = std::min<double>(kBurst, left_ + static_cast<double>(now - lastMillis_) / kRefillMillis);
    // A clock that steps back cannot credit the same stretch twice.
    lastMillis_ = std::max(lastMillis_, now);
    if (left_ < 1.0) return false;
    left_ -= 1.0;
    return true;
}

} // namespace server
