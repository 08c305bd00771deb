#pragma once

#include <string>

namespace Game {

// What the main screen offers the unlimited-energy countdown: the remaining time text and
// the switch back to the normal energy display.
class UnlimitedPowerDisplay {
public:
    virtual ~UnlimitedPowerDisplay() = default;
    virtual void SetUnLimitPowerTimeInfo(const std::string& leftTime) = 0;
    virtual void ShowLimitPowerInfo(bool show) = 0;
};

} // namespace Game
