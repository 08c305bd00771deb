#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace server {

// Checkpoints a WAL-mode SQLite file from its own connection and thread, so that the writing
// connection never waits for the copy and its syncs: the writer's commits tell it when the log
// has grown by enough pages, and it runs a passive checkpoint (one that waits for nobody).
class WalCheckpointer {
public:
    static constexpr int kPages = 1000; // as SQLite's own automatic checkpoint

    // Opens the file and starts the thread; raises std::runtime_error when the file cannot be opened.
    explicit WalCheckpointer(const std::string& path);
    // Stops the thread and closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Takes over the writer's automatic checkpoints: after each commit of `writer`, a log of
    // kPages or more wakes the thread.
    void Watch(sqlite3* writer);
    // Checkpoints passes run so far.
    long long passes() const;

private:
    static int OnCommit(void* self, sqlite3* writer, const char* database, int pages);
    void Run();

    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    long long passes_ = 0;
    std::thread thread_;
};

} // namespace server
