/*
 * Keeps events as rows of an SQLite table, with the properties packed into one JSON column, and
 * reads them back by service and kind. Append writes the row under the log's own lock, then passes
 * the record to a process-wide listener under a separate lock. Shared hands out one log for the
 * current data folder and replaces it when that folder changes. If the file cannot be opened, the
 * same schema is set up in memory.
 */
#include "platform/analytics/EventLog.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SqliteFile.h"
#include "engine/text/Json.h"

#include <sqlite3.h>

#include <filesystem>

namespace platform {

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS events (sequence INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "service TEXT NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL, "
                                "properties TEXT NOT NULL)";

std::mutex& ListenerLock() {
    static std::mutex lock;
    return lock;
}

// Shared by all logs, so the listener survives the replacement of the log in Shared. Touch it only
// while holding ListenerLock.
EventLog::Listener& SharedListener() {
    static EventLog::Listener listener;
    return listener;
}

// An int property level of 3 becomes ["level","int","3"]. An array of such triples keeps the order
// and repeated keys, which a JSON object would not.
std::string WriteProperties(const EventProperties& properties) {
    engine::Json list = engine::Json::array();
    for (const auto& [key, value] : properties) list.push_back({key, EventValueKind(value), EventValueText(value)});
    return engine::WriteJson(list);
}

// Text that is not a JSON array gives no properties, and an entry that is not a triple is skipped,
// so the rest of the record stays readable.
EventProperties ReadProperties(const std::string& text) {
    EventProperties properties;
    auto parsed = engine::ParseJson(text);
    if (!parsed || !parsed.Value().is_array()) return properties;
    for (const engine::Json& entry : parsed.Value()) {
        if (!entry.is_array() || entry.size() != 3) continue;
        properties.emplace_back(entry[0].get<std::string>(),
                                EventValueFrom(entry[1].get<std::string>(), entry[2].get<std::string>()));
    }
    return properties;
}

// The byte count keeps text with embedded zero characters whole; a NULL column reads as empty.
std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which Append needs because the JSON it binds is
    // a temporary. Parameter indexes start at 1, while column indexes start at 0.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

} // namespace

std::string LoggedEvent::Line() const {
    std::string line = service + " " + kind + " " + name;
    for (const auto& [key, value] : properties) line += " " + key + "=" + EventValueText(value);
    return line;
}

EventLog::EventLog(const std::string& folder)
    : file_(std::make_unique<engine::SqliteFile>((std::filesystem::path(folder) / fileName).string(),
                                                 [](sqlite3* db) { SetUp(db); }, nullptr)) {
    db_ = file_->db();
    if (db_) return;
    engine::Debug::LogError("event log: events are kept in memory only");
    sqlite3_open(":memory:", &memory_);
    SetUp(memory_);
    db_ = memory_;
}

EventLog::~EventLog() {
    // The db_ pointer owns nothing: the connection belongs either to file_ or to memory_. Closing
    // a null memory_ does nothing.
    file_.reset();
    sqlite3_close(memory_);
}

void EventLog::SetUp(sqlite3* db) {
    // Set first, so that the statements below wait up to a second for a lock held by another
    // connection.
    sqlite3_busy_timeout(db, 1000);
    engine::SqliteFile::Check(db, sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr));
    engine::SqliteFile::CheckIntegrity(db);
    engine::SqliteFile::Check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr));
}

EventLog& EventLog::Shared() {
    static std::mutex lock;
    static std::unique_ptr<EventLog> log;
    static std::string folder;
    const std::lock_guard<std::mutex> guard(lock);
    const std::string& current = engine::Application::persistentDataPath();
    if (!log || folder != current) {
        // The old log closes before the new one opens. If creating the folder throws, log stays
        // null and the next call tries again. A replacement ends earlier references, so fetch the
        // log anew for each use.
        log.reset();
        std::filesystem::create_directories(current);
        log = std::make_unique<EventLog>(current);
        folder = current;
    }
    return *log;
}

void EventLog::SetListener(Listener listener) {
    const std::lock_guard<std::mutex> guard(ListenerLock());
    SharedListener() = std::move(listener);
}

void EventLog::Append(const std::string& service, const std::string& kind, const std::string& name,
                      const EventProperties& properties) {
    LoggedEvent record{0, service, kind, name, properties};
    {
        const std::lock_guard<std::mutex> guard(lock_);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO events (service, kind, name, properties) VALUES (?1, ?2, ?3, ?4)", -1,
                           &statement, nullptr);
        BindText(statement, 1, service);
        BindText(statement, 2, kind);
        BindText(statement, 3, name);
        BindText(statement, 4, WriteProperties(properties));
        if (sqlite3_step(statement) != SQLITE_DONE)
            engine::Debug::LogError(std::string("event log: ") + sqlite3_errmsg(db_));
        sqlite3_finalize(statement);
        // Read under the lock, because another thread's insert on this connection would change the
        // value.
        record.sequence = sqlite3_last_insert_rowid(db_);
    }
    // The row lock is already released, so a listener may call Records. It must not append or set
    // a listener, since ListenerLock is held during the call and is not recursive.
    const std::lock_guard<std::mutex> guard(ListenerLock());
    if (SharedListener()) SharedListener()(record);
}

std::vector<LoggedEvent> EventLog::Records(const std::string& service) const { return Records(service, {}); }

std::vector<LoggedEvent> EventLog::Records(const std::string& service, const std::string& kind) const {
    const std::lock_guard<std::mutex> guard(lock_);
    sqlite3_stmt* statement = nullptr;
    // An empty argument switches its condition off, so a service with an empty kind returns all
    // kinds of that service.
    sqlite3_prepare_v2(db_,
                       "SELECT sequence, service, kind, name, properties FROM events "
                       "WHERE (?1 = '' OR service = ?1) AND (?2 = '' OR kind = ?2) ORDER BY sequence",
                       -1, &statement, nullptr);
    BindText(statement, 1, service);
    BindText(statement, 2, kind);
    std::vector<LoggedEvent> records;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        records.push_back({sqlite3_column_int64(statement, 0), Column(statement, 1), Column(statement, 2),
                           Column(statement, 3), ReadProperties(Column(statement, 4))});
    }
    sqlite3_finalize(statement);
    return records;
}

} // namespace platform
