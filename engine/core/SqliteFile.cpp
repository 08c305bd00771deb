#include "engine/core/SqliteFile.h"

#include "engine/core/Debug.h"
#include "engine/core/PrivateFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Something that is not a file (a folder, a device) stands where the file should be.
bool NotAFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return fs::exists(status) && !fs::is_regular_file(status);
}

// Results of a file system that cannot grow a file (full disk, quota, failing device).
bool IsLackOfSpace(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
}

std::string FreeAsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
}

} // namespace

SqliteFile::SqliteFile(std::string path, std::function<void(sqlite3*)> setUp, std::function<void()> drop)
    : path_(std::move(path)), setUp_(std::move(setUp)), drop_(std::move(drop)) {
    int code = NotAFile(path_) ? SQLITE_NOTADB : TryConnect();
    if (IsDamage(code) && !NotAFile(path_)) code = TryConnect(); // a fresh open confirms the damage
    if (IsDamage(code) && MoveAside()) code = TryConnect();
    if (IsLackOfSpace(code)) {
        Debug::LogError("Cannot open " + path_ + " with its shared memory (" + sqlite3_errstr(code) +
                        "); opening it for this run alone");
        code = TryConnect(true);
    }
    if (code != SQLITE_OK)
        Debug::LogError("Cannot use " + path_ + " (" + sqlite3_errstr(code) + "); its values are kept in memory only");
}

SqliteFile::~SqliteFile() { Close(); }

bool SqliteFile::IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void SqliteFile::Check(sqlite3* db, int code) {
    if (code != SQLITE_OK) throw SqliteError(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

void SqliteFile::CheckIntegrity(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    Check(db, sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr));
    const int code = sqlite3_step(check);
    const auto* text = code == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) Check(db, code);
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
}

int SqliteFile::TryConnect(bool exclusive) {
    Close();
    PrivateFile::Create(path_); // the journal files SQLite makes take the file's mode
    const int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        Check(db_, code);
        // Set before the first access: the write-ahead log then keeps its index in memory.
        if (exclusive) Check(db_, sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr));
        setUp_(db_);
        return SQLITE_OK;
    } catch (const SqliteError& failure) {
        Debug::LogError("Cannot open " + path_ + ": " + failure.what());
        Close();
        return failure.code();
    }
}

void SqliteFile::Close() {
    if (drop_) drop_();
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteFile::MoveAside() {
    const std::string aside = FreeAsideName(path_);
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        Debug::LogError("Cannot move " + path_ + " aside: " + error.message());
        return false;
    }
    for (const char* sidecar : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(path_ + sidecar, error)) fs::rename(path_ + sidecar, aside + sidecar, error);
    }
    setAsideTo_ = aside;
    Debug::LogError("Damaged " + path_ + " moved to " + aside + "; starting empty");
    return true;
}

} // namespace engine
