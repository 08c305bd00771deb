#include "game/core/utils/DateRange.h"

#include "engine/core/Debug.h"
#include "game/core/utils/GameUtils.h"

namespace Game {

namespace {

// Room kept at both ends of the range for the days and weeks the game adds to a date.
constexpr std::int64_t kMarginTicks = 400 * engine::TimeSpan::TicksPerDay;

} // namespace

bool DateRange::IsUsableTicks(std::int64_t ticks) {
    return ticks >= engine::DateTime::MinTicks + kMarginTicks && ticks <= engine::DateTime::MaxTicks - kMarginTicks;
}

bool DateRange::IsUsable(const engine::DateTime& date) { return IsUsableTicks(date.Ticks()); }

bool DateRange::IsUsableOffset(const engine::TimeSpan& offset) {
    std::int64_t shifted = 0;
    return !__builtin_add_overflow(engine::DateTime::Now().Ticks(), offset.Ticks(), &shifted) && IsUsableTicks(shifted);
}

std::optional<engine::DateTime> DateRange::FromUnixSeconds(std::int64_t seconds) {
    // The earliest date is how records write "never"; it reads back as itself.
    if (seconds == GameUtils::ToUnixSeconds(engine::DateTime::MinValue)) return engine::DateTime::MinValue;
    const engine::DateTime date = GameUtils::FromUnixSeconds(seconds);
    if (!IsUsable(date)) return std::nullopt; // a clamped date is the earliest or latest, never usable
    return date;
}

std::optional<engine::DateTime> DateRange::FromJson(const engine::Json& value) {
    const std::optional<engine::DateTime> date = FromUnixSeconds(GameUtils::JsonToLong(value));
    if (!date) engine::Debug::LogWarning("Date out of range, read as absent: " + engine::WriteJson(value));
    return date;
}

} // namespace Game
