/*
 * Moves log checkpoints off the writer's thread. The writer's commit hook sets a flag and wakes
 * the thread, which runs the pass on its own connection; the mutex guards the flags and the pass
 * count.
 */
#include "apps/brickyard-server/WalCheckpointer.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

WalCheckpointer::WalCheckpointer(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        const std::string error = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("server store: cannot open " + path + " to checkpoint it: " + error);
    }
    sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the thread cannot miss the wake between testing its condition and
        // sleeping.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(db_);
}

void WalCheckpointer::Watch(sqlite3* writer) { sqlite3_wal_hook(writer, &WalCheckpointer::OnCommit, this); }

long long WalCheckpointer::passes() const {
    std::lock_guard lock(mutex_);
    return passes_;
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
    // A log of 999 pages is left alone; at 1000 the thread is woken.
    if (pages < kPages) return SQLITE_OK;
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    {
        std::lock_guard lock(checkpointer->mutex_);
        checkpointer->due_ = true;
    }
    checkpointer->wake_.notify_one();
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) return;
        // Cleared before the pass, so a commit during it can ask for another.
        due_ = false;
        lock.unlock();
        // A pass that cannot finish (a reader still needs the log) leaves the rest to the next one.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        ++passes_;
    }
}

} // namespace server
