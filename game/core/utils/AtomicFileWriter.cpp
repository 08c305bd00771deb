/*
 * Replaces a file's contents by writing a temporary file beside it and renaming that over the
 * target. The bytes are flushed before the rename, so the target name keeps the old contents until
 * the new ones are complete. A failed step removes the temporary file and reports the cause.
 */
#include "game/core/utils/AtomicFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Game {

namespace {

using WriteResult = engine::Result<AtomicFileWriter::Written>;

std::function<void(const std::string&)>& BeforeRenameHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

WriteResult Failure(const std::string& what, int error) {
    const std::string cause = error == ENOSPC ? "Disk full" : std::strerror(error);
    return WriteResult::Fail(what + ": " + cause);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may accept fewer bytes than asked, so the loop goes on with the rest; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::string AtomicFileWriter::TempPathFor(const std::string& path) { return path + ".tmp"; }

void AtomicFileWriter::SetBeforeRenameHook(std::function<void(const std::string&)> hook) {
    BeforeRenameHook() = std::move(hook);
}

WriteResult AtomicFileWriter::Write(const std::string& path, std::string_view bytes) {
    const std::string temp = TempPathFor(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Failure("cannot create " + temp, errno);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        return Failure("cannot write " + temp, written ? errno : writeError);
    }
    // At this point the temporary file is complete and the target still untouched.
    if (BeforeRenameHook()) BeforeRenameHook()(temp);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which can change errno.
        const int renameError = errno;
        ::unlink(temp.c_str());
        return Failure("cannot replace " + path, renameError);
    }
    return WriteResult::Ok(Written{});
}

} // namespace Game
