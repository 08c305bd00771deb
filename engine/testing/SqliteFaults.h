#pragma once

namespace engine::testing {

// Scripted SQLite failures for tests: while it lives, every database opened afterwards goes
// through a file layer that, once told, fails each write with a chosen result code (as a
// full disk gives SQLITE_FULL, then SQLITE_IOERR). Only one may live at a time.
class SqliteFaults {
public:
    SqliteFaults();
    ~SqliteFaults();
    SqliteFaults(const SqliteFaults&) = delete;
    SqliteFaults& operator=(const SqliteFaults&) = delete;

    // Writes fail with `code` (SQLITE_OK lets them through again).
    void FailWrites(int code);
    // Opens fail with `code` (SQLITE_OK lets them through again).
    void FailOpens(int code);
};

} // namespace engine::testing
