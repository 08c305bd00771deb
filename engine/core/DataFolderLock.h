#pragma once

#include <string>

namespace engine {

// An exclusive lock on a data folder, held by this process until the object goes (the
// system drops it when the process ends, however it ends). Two processes never hold the
// lock of one folder at once.
class DataFolderLock {
public:
    static constexpr const char* fileName = ".lock";

    // Tries to take the lock of `folder` (created when missing); held() says whether it did.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return descriptor_ >= 0; }
    // Another process holds the lock.
    bool busy() const { return busy_; }
    // Why the lock is not held, when not busy: the system error on the lock file.
    const std::string& failure() const { return failure_; }

private:
    int descriptor_ = -1;
    bool busy_ = false;
    std::string failure_;
};

} // namespace engine
