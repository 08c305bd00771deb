/*
 * Records product analytics calls in the event log and also appends each tracked event as one JSON
 * line to a file in the data folder. Each line carries the distinct id, which is the login id or,
 * before a login, an anonymous id kept in the preferences.
 */
#include "platform/analytics/LocalProductAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/text/Guid.h"
#include "engine/text/Json.h"
#include "platform/analytics/EventLog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

constexpr const char* kAnonymousIdKey = "analytics_anonymous_id";

// Numbers stay JSON numbers here, unlike in the event log, which stores them as text with a kind.
engine::Json JsonValue(const EventValue& value) {
    return std::visit([](const auto& item) { return engine::Json(item); }, value);
}

void Log(const std::string& kind, const std::string& name, const EventProperties& properties = {}) {
    EventLog::Shared().Append(LocalProductAnalytics::service, kind, name, properties);
}

} // namespace

LocalProductAnalytics& LocalProductAnalytics::Instance() {
    static LocalProductAnalytics sdk;
    return sdk;
}

// Members return to their initial values, but the anonymous id in PlayerPrefs is not touched.
void LocalProductAnalytics::Reset() { *this = LocalProductAnalytics(); }

void LocalProductAnalytics::Start(const std::string& appId, const std::string& serverUrl) {
    started_ = true;
    Log("start", appId, {{"server_url", serverUrl}});
}

void LocalProductAnalytics::Track(const std::string& name, const EventProperties& properties) {
    // Logging comes first because EventLog::Shared creates a new data folder when needed; the
    // stream in WriteLine cannot create one.
    Log("event", name, properties);
    WriteLine(name, properties);
}

void LocalProductAnalytics::SetSuperProperties(const EventProperties& properties) {
    // A known key keeps its place and takes the new value: level 1, then level 2, leaves one entry
    // with 2. The log receives just the properties of this call.
    for (const auto& property : properties) {
        auto at = std::find_if(superProperties_.begin(), superProperties_.end(),
                               [&](const auto& entry) { return entry.first == property.first; });
        if (at == superProperties_.end())
            superProperties_.push_back(property);
        else
            at->second = property.second;
    }
    Log("super_properties", "", properties);
}

void LocalProductAnalytics::SetUserProperties(const EventProperties& properties) {
    Log("user_properties", "", properties);
}

void LocalProductAnalytics::SetUserPropertiesOnce(const EventProperties& properties) {
    Log("user_properties_once", "", properties);
}

void LocalProductAnalytics::Login(const std::string& loginId) {
    loginId_ = loginId;
    Log("login", loginId);
}

std::string LocalProductAnalytics::DistinctId() const {
    if (!loginId_.empty()) return loginId_;
    std::string anonymous = engine::PlayerPrefs::GetString(kAnonymousIdKey, "");
    // Created on first need and stored, so later calls return the same id. This means that even a
    // const call can write to the preferences.
    if (anonymous.empty()) {
        anonymous = engine::Guid::NewGuid().ToString();
        engine::PlayerPrefs::SetString(kAnonymousIdKey, anonymous);
    }
    return anonymous;
}

void LocalProductAnalytics::EnableAttributionSharing() { Log("attribution_sharing", ""); }

void LocalProductAnalytics::EnableAutoTrack(int flags) { Log("auto_track", "", {{"flags", flags}}); }

void LocalProductAnalytics::WriteLine(const std::string& name, const EventProperties& properties) const {
    engine::Json line = {{"event", name}, {"distinct_id", DistinctId()}};
    engine::Json members = engine::Json::object();
    // Members are keyed by name, so for a repeated key the last value wins.
    for (const auto& [key, value] : properties) members[key] = JsonValue(value);
    line["properties"] = members;
    std::ofstream file(std::filesystem::path(engine::Application::persistentDataPath()) / linesFileName, std::ios::app);
    file << engine::WriteJson(line) << '\n';
}

} // namespace platform
