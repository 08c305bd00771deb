#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game {

// Log handlers on the 12 wrapper events the ad test screens watch (interstitial, rewarded and
// banner loads, opens, closes, rewards and clicks): each line is a prefix, the event's name and
// its code or flag where it has one.
class MaxEventLogger {
public:
    // Attaches the handlers; each returned function detaches one.
    static std::vector<std::function<void()>> Attach(const std::string& prefix);
};

} // namespace Game
