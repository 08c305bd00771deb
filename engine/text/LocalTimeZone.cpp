#include "engine/text/LocalTimeZone.h"

#include <ctime>

namespace engine {

LocalTimeZone::Offset LocalTimeZone::AtUtc(std::int64_t unixSeconds) {
    ::tzset();
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr) return {};
    return {local.tm_gmtoff, local.tm_isdst > 0};
}

std::int64_t LocalTimeZone::OffsetForLocal(std::int64_t localSeconds) {
    constexpr std::int64_t day = 86400;
    // Clock changes are far more than two days apart, so the offsets a day before and a day
    // after are the only ones a wall-clock time can have.
    const Offset before = AtUtc(localSeconds - day);
    const Offset after = AtUtc(localSeconds + day);
    const auto fits = [&](const Offset& offset) {
        return AtUtc(localSeconds - offset.seconds).seconds == offset.seconds;
    };
    const bool beforeFits = fits(before);
    const bool afterFits = fits(after);
    if (beforeFits && afterFits) return before.daylightSaving ? after.seconds : before.seconds;
    if (afterFits) return after.seconds;
    return before.seconds;
}

} // namespace engine
