/*
 * Takes a non-blocking exclusive flock on a file in the folder and keeps the descriptor open for
 * as long as the lock is held.
 */
#include "engine/core/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    // The error is not examined: if the folder is still missing, the open below fails and fills
    // failure_.
    std::filesystem::create_directories(folder, error);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        failure_ = path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    busy_ = errno == EWOULDBLOCK;
    failure_ = path + ": " + std::strerror(errno);
    ::close(descriptor_);
    // held() tests the descriptor, so -1 marks the lock as not taken and keeps the destructor from
    // closing it again.
    descriptor_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace engine
