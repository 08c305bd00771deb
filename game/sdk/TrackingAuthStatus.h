#pragma once

#include <string>

namespace Game {

// Result of the app-tracking permission request.
enum class TrackingAuthStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    LowVersion = 4
};

// The value name ("Denied").
std::string TrackingAuthStatusName(TrackingAuthStatus status);

} // namespace Game
