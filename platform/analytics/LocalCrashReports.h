#pragma once

#include "platform/analytics/EventValue.h"

#include <functional>
#include <string>

namespace platform {

// Outcome of the crash-report SDK's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
};

// Stand-in of the mobile analytics and crash-report SDK: the dependency check (answered with
// `status`, on the calling thread), crash and analytics collection switches and typed events,
// logged to the event log (service "crash"). One instance per process.
class LocalCrashReports {
public:
    static constexpr const char* service = "crash";
    using CheckResult = std::function<void(DependencyStatus)>;

    static LocalCrashReports& Instance();
    void Reset();

    // What the next dependency checks answer (tests script failures).
    DependencyStatus status = DependencyStatus::Available;

    void CheckAndFixDependenciesAsync(CheckResult onResult);
    void SetReportUncaughtExceptionsAsFatal(bool on);
    void SetAnalyticsCollectionEnabled(bool on);
    bool crashCollection() const { return crashCollection_; }
    void LogEvent(const std::string& name, const EventProperties& parameters);

private:
    bool crashCollection_ = false;
};

} // namespace platform
