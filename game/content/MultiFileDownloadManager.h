#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Game {

// Downloads plain files with GET requests into local paths, a few at a time. Each body streams into
// "<path>.tmp" (cut off past the expected size) and replaces the file in one rename once it is whole.
// Paths queued or downloading are shared by every component of the kind.
class MultiFileDownloadManager : public engine::MonoBehaviour {
public:
    using Completed = std::function<void(bool succeeded, const std::string& message)>;
    struct DownloadRequest {
        std::string url;
        std::string localFilePath;
        // The file's size and SHA-256 (hex) when known: a body of another size or hash fails, and a present
        // file counts as downloaded only when it matches.
        std::int64_t expectedSize = -1;
        std::string sha256;
        std::function<void(float)> onProgress;
        Completed onCompleted;
    };

    int maxConcurrentDownloads = 3;

    // Queues the download; a path already downloaded completes at once, a path queued or downloading
    // completes with that download's outcome.
    void AddDownloadRequest(DownloadRequest request);
    // Whether the file is there whole: an ISO media file (its first box "ftyp"), of the expected size
    // and hash when given.
    static bool IsFinishedVideoFile(const std::string& path, std::int64_t expectedSize = -1,
                                    const std::string& sha256 = {});
    int Running() const { return running_; }
    // Whether the path is queued or downloading by any component.
    static bool IsBusy(const std::string& path) { return busyPaths_.count(path) != 0; }

protected:
    // Downloads of this component that never ended report a failure.
    void OnDestroy() override;

private:
    void StartNext();
    engine::Routine DownloadFile(DownloadRequest request);
    // Why the finished temporary file cannot become the local file; empty when it can.
    static std::string CheckTemporary(const DownloadRequest& request, const std::string& temporaryPath);
    static bool OpensWithFileTypeBox(const std::string& path);
    void Complete(const std::string& path, bool succeeded, const std::string& message);

    std::deque<DownloadRequest> queue_;
    int running_ = 0;
    std::vector<std::string> ownPaths_;
    // Local path -> every caller waiting for its download.
    static inline std::map<std::string, std::vector<Completed>> busyPaths_;
};

} // namespace Game
