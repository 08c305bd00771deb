#pragma once

#include <cstdint>

namespace Game {

// What a rewarded video reports back to its caller.
enum class AdShowResult : std::int32_t {
    Fail = 0,
    Open = 1,
    Close = 2,
    Click = 3,
    Rewarded = 4,
    InSafeGuard = 5,
    NoNetWork = 6,
};

// The result's name as the logs print it.
constexpr const char* AdShowResultName(AdShowResult result) {
    constexpr const char* kNames[] = {"Fail", "Open", "Close", "Click", "Rewarded", "InSafeGuard", "NoNetWork"};
    const auto index = static_cast<std::int32_t>(result);
    return index >= 0 && index < 7 ? kNames[index] : "";
}

} // namespace Game
