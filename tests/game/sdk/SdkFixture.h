#pragma once

#include "platform/analytics/EventLog.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/analytics/LocalCrashReports.h"
#include "platform/analytics/LocalProductAnalytics.h"
#include "platform/analytics/LocalSocialSdk.h"
#include "platform/consent/LocalConsentDialog.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeMessages.h"

#include <string>
#include <vector>

namespace Game::Testing {

// Every SDK stand-in as in a new process.
inline void ResetStandIns() {
    platform::LocalProductAnalytics::Instance().Reset();
    platform::LocalAttribution::Instance().Reset();
    platform::LocalSocialSdk::Instance().Reset();
    platform::LocalCrashReports::Instance().Reset();
    platform::LocalConsentDialog::Reset();
    platform::NativeBridge::Reset();
    platform::NativeMessages::Clear();
}

// The names of the records one service logged with that kind, in order.
inline std::vector<std::string> Logged(const std::string& service, const std::string& kind) {
    std::vector<std::string> names;
    for (const platform::LoggedEvent& record : platform::EventLog::Shared().Records(service, kind))
        names.push_back(record.name);
    return names;
}

// "key:kind" of every property of a record, in order.
inline std::string Shape(const platform::LoggedEvent& record) {
    std::string shape;
    for (const auto& [key, value] : record.properties)
        shape += (shape.empty() ? "" : " ") + key + ":" + platform::EventValueKind(value);
    return shape;
}

} // namespace Game::Testing
