#pragma once

#include <functional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace engine {

// A failed SQLite call and its result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// One SQLite database file of a store, opened under the rule every store shares: only a
// file that SQLite reports corrupt or not a database, on two fresh opens, is damaged; it is
// moved aside to "<file>.damaged-N" and a new file is started. Any other failure (full disk,
// I/O error, busy, no access) keeps the file and leaves the database closed, so that its
// owner keeps its values in memory for the run. A file that cannot be opened for want of space
// (its shared-memory index cannot grow on a full disk) is opened again in exclusive locking
// mode, which needs no shared memory, so its values are still read.
class SqliteFile {
public:
    // setUp readies an open connection (pragmas, checks, schema, statements, reads) and
    // throws SqliteError; drop forgets what setUp made, before a failed connection closes.
    SqliteFile(std::string path, std::function<void(sqlite3*)> setUp, std::function<void()> drop);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // The open connection, or null when the file could not be used.
    sqlite3* db() const { return db_; }
    const std::string& path() const { return path_; }
    // Where the damaged file went at this open; empty when none was set aside.
    const std::string& setAsideTo() const { return setAsideTo_; }

    // Whether a result code says the file itself is damaged.
    static bool IsDamage(int code);
    // Throws SqliteError for a code other than SQLITE_OK, with the connection's message.
    static void Check(sqlite3* db, int code);
    // Runs PRAGMA quick_check; throws SqliteError (corrupt) when the file fails it.
    static void CheckIntegrity(sqlite3* db);

private:
    // The failure code of one connection attempt, SQLITE_OK when it is open.
    int TryConnect(bool exclusive = false);
    void Close();
    bool MoveAside();

    std::string path_;
    std::function<void(sqlite3*)> setUp_;
    std::function<void()> drop_;
    sqlite3* db_ = nullptr;
    std::string setAsideTo_;
};

} // namespace engine
