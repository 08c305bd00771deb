#pragma once

namespace engine::testing {

// Scripted SQLite failures for tests: while it lives, every database opened afterwards goes
// through a file layer that, once told, fails each write with a chosen result code (as a
// full disk gives SQLITE_FULL, then SQLITE_IOERR), and refuses to grow a shared-memory index
// meanwhile. Only one may live at a time.
class SqliteFaults {
public:
    SqliteFaults();
    ~SqliteFaults();
    SqliteFaults(const SqliteFaults&) = delete;
    SqliteFaults& operator=(const SqliteFaults&) = delete;

    // Writes fail with `code` (SQLITE_OK lets them through again).
    void FailWrites(int code);
    // The next `writes` writes go through, every later one fails with `code` (as a kill or a
    // full disk in the middle of a commit would leave the file).
    void FailWritesAfter(int writes, int code);
    // Opens fail with `code` (SQLITE_OK lets them through again).
    void FailOpens(int code);
};

} // namespace engine::testing
