/*
 * Records crash-report and analytics calls in the event log and answers the dependency check from
 * a scripted status.
 */
#include "platform/analytics/LocalCrashReports.h"

#include "platform/analytics/EventLog.h"

namespace platform {

LocalCrashReports& LocalCrashReports::Instance() {
    static LocalCrashReports sdk;
    return sdk;
}

// Restores the scripted status to Available as well as the collection switch.
void LocalCrashReports::Reset() { *this = LocalCrashReports(); }

void LocalCrashReports::CheckAndFixDependenciesAsync(CheckResult onResult) {
    // Logged before the callback runs, as the enum's number: UnavailableMissing is stored as 2.
    EventLog::Shared().Append(service, "dependency_check", "", {{"status", static_cast<int>(status)}});
    if (onResult) onResult(status);
}

void LocalCrashReports::SetReportUncaughtExceptionsAsFatal(bool on) {
    crashCollection_ = on;
    // EventValue has no bool, so switches are logged as int 1 or 0.
    EventLog::Shared().Append(service, "setting", "uncaught_exceptions_fatal", {{"value", on ? 1 : 0}});
}

void LocalCrashReports::SetAnalyticsCollectionEnabled(bool on) {
    EventLog::Shared().Append(service, "setting", "analytics_collection", {{"value", on ? 1 : 0}});
}

void LocalCrashReports::LogEvent(const std::string& name, const EventProperties& parameters) {
    EventLog::Shared().Append(service, "event", name, parameters);
}

} // namespace platform
