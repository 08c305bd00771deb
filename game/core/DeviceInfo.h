#pragma once

#include <string>

namespace Game {

// Description of the device the game runs on; the two leading texts are always empty.
class DeviceInfo {
public:
    std::string reserved1;
    std::string reserved2;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    std::string deviceId;
    std::string operatingSystem;
};

} // namespace Game
