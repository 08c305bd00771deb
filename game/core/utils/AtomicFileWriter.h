#pragma once

#include "engine/text/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace Game {

// Replaces a file as a whole (mode 0600): the bytes go to "<path>.tmp", are flushed to disk, and the
// temporary file is then renamed over the path. A crash at any point leaves either the
// previous file or the new one, never a partial file.
class AtomicFileWriter {
public:
    struct Written {};

    // The failure text names the cause; a full disk reads "Disk full".
    static engine::Result<Written> Write(const std::string& path, std::string_view bytes);

    static std::string TempPathFor(const std::string& path);

    // Runs between the flushed temporary file and the rename (tests stop the write there).
    static void SetBeforeRenameHook(std::function<void(const std::string& tempPath)> hook);
};

} // namespace Game
