#pragma once

#include "platform/analytics/EventValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {
class SqliteFile;
}

namespace platform {

// One record of the event log: which stand-in service logged it, what kind of call it was
// ("event", "user_properties", "login" ...), its name and its typed properties.
struct LoggedEvent {
    std::int64_t sequence = 0;
    std::string service;
    std::string kind;
    std::string name;
    EventProperties properties;

    // "service kind name key=value ..." on one line.
    std::string Line() const;
};

// The SQLite log every SDK stand-in writes: each record is committed at once, with the kind and
// text of every property so that types read back unchanged. The shared log lives in the engine's
// persistent data folder and follows it when that folder changes. Safe to append from any thread.
class EventLog {
public:
    static constexpr const char* fileName = "events.sqlite";
    using Listener = std::function<void(const LoggedEvent&)>;

    explicit EventLog(const std::string& folder);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The log of the current persistent data folder.
    static EventLog& Shared();
    // Sets the one listener that sees every record appended to any log (none with an empty function).
    static void SetListener(Listener listener);

    // Stores one record and hands it to the listener.
    void Append(const std::string& service, const std::string& kind, const std::string& name,
                const EventProperties& properties = {});
    // Records in the order they were appended; only those of `service` when it is not empty.
    std::vector<LoggedEvent> Records(const std::string& service = {}) const;
    // Records of one service and kind, in order.
    std::vector<LoggedEvent> Records(const std::string& service, const std::string& kind) const;

private:
    static void SetUp(sqlite3* db);

    std::unique_ptr<engine::SqliteFile> file_;
    sqlite3* memory_ = nullptr;
    sqlite3* db_ = nullptr;
    mutable std::mutex lock_;
};

} // namespace platform
