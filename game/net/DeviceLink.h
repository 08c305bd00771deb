#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The link from this device to its account: the device's unique identifier and the user id
// of the account it last logged into. Kept both in the preferences and in a small file of
// the data folder that is replaced atomically, so that losing either one loses nothing.
class DeviceLink {
public:
    static constexpr const char* fileName = "device.json";

    // The device's identifier: from the preferences, else from the file, else a new one;
    // both places hold it afterwards.
    static std::string DeviceId();
    // The user id of the account this device last logged into, 0 before the first login.
    static std::int32_t LinkedUserId();
    // Records the account this device is logged into, in both places.
    static void LinkUser(std::int32_t userId);
};

} // namespace Game
