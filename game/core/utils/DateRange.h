#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/Json.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <optional>

namespace Game {

// Which dates the game can compute with: those whose days and weeks ahead and behind stay
// representable. A reply or a stored value outside is treated as absent.
class DateRange {
public:
    static bool IsUsable(const engine::DateTime& date);
    static bool IsUsableTicks(std::int64_t ticks);
    // Whether the device clock shifted by the offset gives a usable date.
    static bool IsUsableOffset(const engine::TimeSpan& offset);
    // GameUtils::FromUnixSeconds, or none when the date would be clamped or not usable; the
    // seconds of the earliest date (a record's "never") give the earliest date.
    static std::optional<engine::DateTime> FromUnixSeconds(std::int64_t seconds);
    // As FromUnixSeconds of GameUtils::JsonToLong; a date that is not usable is logged and gives none.
    static std::optional<engine::DateTime> FromJson(const engine::Json& value);
};

} // namespace Game
