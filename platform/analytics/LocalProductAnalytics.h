#pragma once

#include "platform/analytics/EventValue.h"

#include <string>

namespace platform {

// Stand-in of the product analytics SDK: events, super, user and set-once properties, the login
// id, the distinct id, data sharing with the attribution service and automatic events. Every call
// goes to the event log (service "analytics"); tracked events are also written as JSON lines a
// person can read to "<data>/analytics.jsonl". One instance per process.
class LocalProductAnalytics {
public:
    static constexpr const char* service = "analytics";
    static constexpr const char* linesFileName = "analytics.jsonl";

    static LocalProductAnalytics& Instance();
    // Forgets the start, the login and the super properties (a new process).
    void Reset();

    void Start(const std::string& appId, const std::string& serverUrl);
    bool started() const { return started_; }
    // Logs one event with its properties.
    void Track(const std::string& name, const EventProperties& properties);
    // Merges into the properties sent with every event.
    void SetSuperProperties(const EventProperties& properties);
    const EventProperties& superProperties() const { return superProperties_; }
    void SetUserProperties(const EventProperties& properties);
    void SetUserPropertiesOnce(const EventProperties& properties);
    void Login(const std::string& loginId);
    // The login id once logged in, else this install's anonymous id.
    std::string DistinctId() const;
    void EnableAttributionSharing();
    void EnableAutoTrack(int flags);

private:
    void WriteLine(const std::string& name, const EventProperties& properties) const;

    bool started_ = false;
    std::string loginId_;
    EventProperties superProperties_;
};

} // namespace platform
