#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"

#include <string>

namespace Game {

// The offers' countdown text: hours, minutes and seconds of what is left, "00:00:00" when nothing is.
class GiftPackCountdown {
public:
    static std::string Text(const engine::TimeSpan& left) {
        if (left.Ticks() <= 0) return "00:00:00";
        return engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
    }
};

} // namespace Game
