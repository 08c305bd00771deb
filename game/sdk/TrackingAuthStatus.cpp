/*
 * Finds a tracking status name by its number, so the table must keep the enum's order; a value
 * such as 5 becomes digits.
 */
#include "game/sdk/TrackingAuthStatus.h"

#include <array>

namespace Game {

std::string TrackingAuthStatusName(TrackingAuthStatus status) {
    static constexpr std::array<const char*, 5> names = {"NotDetermined", "Restricted", "Denied", "Authorized",
                                                         "LowVersion"};
    const auto index = static_cast<std::size_t>(status);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(status));
}

} // namespace Game
