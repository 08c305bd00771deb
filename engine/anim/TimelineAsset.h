#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A signal placed on a timeline: at `time` the director sends `signal` to its receivers.
struct SignalMark {
    float time = 0.0f;
    std::string signal;
};

// Timeline asset as far as the game observes it: a duration and signal marks.
class TimelineAsset {
public:
    std::string name;
    float duration = 0.0f;
    std::vector<SignalMark> marks;
};

using TimelineAssetPtr = std::shared_ptr<const TimelineAsset>;

} // namespace engine
