/*
 * Stands in for a social SDK by turning its calls into event log entries, while the instance keeps
 * the flags and the visibility callback that later calls read.
 */
#include "platform/analytics/LocalSocialSdk.h"

#include "platform/analytics/EventLog.h"

namespace platform {

LocalSocialSdk& LocalSocialSdk::Instance() {
    static LocalSocialSdk sdk;
    return sdk;
}

// Assigning a fresh object also drops the visibility callback, so SetShown does nothing until the
// next Init.
void LocalSocialSdk::Reset() { *this = LocalSocialSdk(); }

// The flag and onVisibility are stored before onInitComplete runs, so that callback can already
// see IsInitialized as true and use SetShown.
void LocalSocialSdk::Init(InitComplete onInitComplete, VisibilityChange onVisibility) {
    initialized_ = true;
    onVisibility_ = std::move(onVisibility);
    EventLog::Shared().Append(service, "init", "");
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::SetAdvertiserIdCollection(bool on) {
    advertiserIdCollection_ = on;
    LogSetting("advertiser_id_collection", on);
}

void LocalSocialSdk::SetAdvertiserTracking(bool on) {
    advertiserTracking_ = on;
    LogSetting("advertiser_tracking", on);
}

void LocalSocialSdk::SetAutoLogAppEvents(bool on) { LogSetting("auto_log_app_events", on); }

void LocalSocialSdk::ActivateApp() { EventLog::Shared().Append(service, "activate_app", ""); }

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const EventProperties& parameters) {
    EventProperties logged = parameters;
    // The presence of the value is tested, not its size, so 0 is logged too; it follows the
    // caller's own parameters.
    if (valueToSum) logged.emplace_back("_valueToSum", *valueToSum);
    EventLog::Shared().Append(service, "app_event", name, logged);
}

void LocalSocialSdk::SetShown(bool shown) {
    if (onVisibility_) onVisibility_(shown);
}

void LocalSocialSdk::LogSetting(const char* name, bool on) {
    EventLog::Shared().Append(service, "setting", name, {{"value", on ? 1 : 0}});
}

} // namespace platform
