/*
 * Creates the file if needed and sets it to owner-only read and write, leaving content already
 * there in place.
 */
#include "engine/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

void PrivateFile::Create(const std::string& path) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (file < 0) return;
    ::fchmod(file, kOwnerOnly);
    ::close(file);
}

} // namespace engine
