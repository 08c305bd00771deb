#pragma once

#include "platform/analytics/EventValue.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Stand-in of the social SDK's app side: initialisation with its two callbacks, advertiser
// settings, activate-app and app events, each logged to the event log (service "social").
// Initialisation completes at once. One instance per process.
class LocalSocialSdk {
public:
    static constexpr const char* service = "social";
    using InitComplete = std::function<void()>;
    using VisibilityChange = std::function<void(bool shown)>;

    static LocalSocialSdk& Instance();
    void Reset();

    // Initialises and calls onInitComplete; onVisibility is kept for SetShown.
    void Init(InitComplete onInitComplete, VisibilityChange onVisibility);
    bool IsInitialized() const { return initialized_; }
    bool IsLoggedIn() const { return false; }
    void SetAdvertiserIdCollection(bool on);
    void SetAdvertiserTracking(bool on);
    void SetAutoLogAppEvents(bool on);
    bool advertiserIdCollection() const { return advertiserIdCollection_; }
    bool advertiserTracking() const { return advertiserTracking_; }
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventProperties& parameters);
    // The SDK's own screen shows or hides (tests drive it).
    void SetShown(bool shown);

private:
    void LogSetting(const char* name, bool on);

    bool initialized_ = false;
    bool advertiserIdCollection_ = false;
    bool advertiserTracking_ = false;
    VisibilityChange onVisibility_;
};

} // namespace platform
