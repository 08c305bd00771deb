/*
 * Numbers the release channels and gives each its text name through a constexpr switch.
 */
#pragma once

#include <cstdint>

namespace Game {

// Release channels; each selects its ad implementation.
enum class AdReleaseChannel : std::int32_t {
    Oversea_GP = 1,
    CN = 2,
    Oversea_HuaWei = 3,
    IS_GDT = 4,
};

constexpr const char* AdReleaseChannelName(AdReleaseChannel channel) {
    switch (channel) {
    case AdReleaseChannel::Oversea_GP:
        return "Oversea_GP";
    case AdReleaseChannel::CN:
        return "CN";
    case AdReleaseChannel::Oversea_HuaWei:
        return "Oversea_HuaWei";
    case AdReleaseChannel::IS_GDT:
        return "IS_GDT";
    }
    // Reached only by a value outside the enumerators, such as a cast 0, since they start at 1.
    return "";
}

} // namespace Game
