#pragma once

#include "platform/native/NativeBridge.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace platform {

// The native package this machine stands in for: the maker SDK's classes by name, with the static
// methods that really answer here (free space of a folder, OS version, vibration, the consent
// dialog, the install referrer kept in "<data>/install_referrer.txt"); calls go to the event log
// (service "native").
class LocalNativeClasses {
public:
    static constexpr const char* service = "native";
    static constexpr const char* playerClass = "com.brickyard.engine.GamePlayer";
    static constexpr const char* nativeUtilClass = "com.quzel.base.util.QuzelNativeUtil";
    static constexpr const char* consentClass = "com.quzel.policy.gdpr.GDPRController";
    static constexpr const char* referrerClass = "com.kelmora.fenbrask.InstallReferrerHelper";
    static constexpr const char* referrerApiClass = "com.kelmora.referrer.InstallReferrerApiHelper";
    static constexpr const char* testUtilClass = "com.quzel.QuzelTestUtil";
    // The attribution SDK's class: its singleton and the device id it gives the install.
    static constexpr const char* attributionClass = "com.brickyard.attribution.AttributionLib";
    static constexpr const char* referrerFileName = "install_referrer.txt";

    // What getOSVersion answers (settable by tests).
    static std::string& osVersion();
    // When set, what getPathMemory answers instead of the folder's free space.
    static std::optional<std::int64_t>& freeBytes();

    static void Install(std::set<std::string>& classes,
                        std::map<std::pair<std::string, std::string>, NativeBridge::Method>& methods);
};

} // namespace platform
