/*
 * Takes a download request through a queue, a coroutine, a check of the temporary file and a final
 * report to everyone waiting for that path. AddDownloadRequest sorts out finished and busy paths,
 * StartNext fills the free slots, and DownloadFile ends in Complete and then StartNext again. The
 * queue and the running count belong to one component, while the table of busy paths is shared by
 * all of them.
 */
#include "game/content/MultiFileDownloadManager.h"

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Game {

namespace {

namespace fs = std::filesystem;

constexpr int kTimeoutSeconds = 30;

// An unreadable file gives an empty string, which never equals a non-empty expected hash and so
// counts as a mismatch. Hashes are compared as text, so the expected one must use the same letter
// case as FileSha256Hex.
std::string FileSha256(const std::string& path) {
    engine::Result<std::string> hex = engine::crypto::FileSha256Hex(path);
    return hex ? hex.Value() : std::string();
}

} // namespace

void MultiFileDownloadManager::AddDownloadRequest(DownloadRequest request) {
    const std::string path = request.localFilePath;
    if (auto busy = busyPaths_.find(path); busy != busyPaths_.end()) {
        engine::Debug::LogWarning("File " + path + " is already in queue or exists.");
        // A second request for a busy path adds just its completion callback; its own URL, size,
        // hash and progress callback are dropped.
        if (request.onCompleted) busy->second.push_back(std::move(request.onCompleted));
        return;
    }
    if (IsFinishedVideoFile(path, request.expectedSize, request.sha256)) {
        engine::Debug::LogWarning("File " + path + " is already in queue or exists.");
        if (request.onCompleted) request.onCompleted(true, path);
        return;
    }
    // The entry is created even without a callback, since its key alone is what marks the path as
    // busy.
    std::vector<Completed>& waiting = busyPaths_[path];
    if (request.onCompleted) waiting.push_back(std::move(request.onCompleted));
    ownPaths_.push_back(path);
    queue_.push_back(std::move(request));
    StartNext();
}

bool MultiFileDownloadManager::IsFinishedVideoFile(const std::string& path, std::int64_t expectedSize,
                                                   const std::string& sha256) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size == 0) return false;
    if (expectedSize >= 0 && static_cast<std::int64_t>(size) != expectedSize) return false;
    if (!OpensWithFileTypeBox(path)) return false;
    return sha256.empty() || FileSha256(path) == sha256;
}

bool MultiFileDownloadManager::OpensWithFileTypeBox(const std::string& path) {
    char head[8] = {};
    std::ifstream file(path, std::ios::binary);
    // The first four bytes hold the box size and the next four its type, so a file shorter than 8
    // bytes fails the read and is rejected.
    if (!file.read(head, sizeof head)) return false;
    return std::string_view(head + 4, 4) == "ftyp";
}

void MultiFileDownloadManager::StartNext() {
    // With the default limit of 3 and five requests, three start and two wait until a running one
    // ends.
    while (running_ < maxConcurrentDownloads && !queue_.empty()) {
        DownloadRequest request = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        StartCoroutine(DownloadFile(std::move(request)));
    }
}

engine::Routine MultiFileDownloadManager::DownloadFile(DownloadRequest request) {
    const std::string temporaryPath = request.localFilePath + ".tmp";
    std::error_code ignored;
    fs::create_directories(fs::path(request.localFilePath).parent_path(), ignored);
    std::shared_ptr<engine::WebRequest> web = engine::WebRequest::Get(request.url);
    web->SetDownloadFile(temporaryPath);
    if (request.expectedSize >= 0) web->SetMaxReplyBytes(static_cast<std::size_t>(request.expectedSize));
    web->SetTimeout(kTimeoutSeconds);
    std::shared_ptr<engine::WebRequestAsyncOperation> operation = web->SendWebRequest();
    // Polls once per frame, so progress is reported at most once a frame and not again after the
    // request is done.
    while (!web->isDone()) {
        if (request.onProgress) request.onProgress(web->downloadProgress());
        engine::RoutineWait frame = engine::NextFrame();
        co_await frame;
    }
    if (web->result() != engine::WebRequestResult::Success) {
        engine::Debug::LogError("Download failed for " + request.url + ": " + web->error());
        fs::remove(temporaryPath, ignored);
        Complete(request.localFilePath, false, web->error());
    } else if (const std::string problem = CheckTemporary(request, temporaryPath); !problem.empty()) {
        fs::remove(temporaryPath, ignored);
        Complete(request.localFilePath, false, problem);
    } else {
        engine::Debug::Log("Download successful: " + request.localFilePath);
        Complete(request.localFilePath, true, request.localFilePath);
    }
    // The slot is freed only after the callbacks ran: with all slots taken, a request added from a
    // callback waits in the queue until the StartNext below picks it up.
    --running_;
    StartNext();
}

// This does more than check: when the file passes, it is also moved to its final path, so an empty
// result means that the file is stored.
std::string MultiFileDownloadManager::CheckTemporary(const DownloadRequest& request, const std::string& temporaryPath) {
    std::error_code error;
    if (!fs::exists(temporaryPath, error)) {
        engine::Debug::LogError("Downloaded temp file not found: " + temporaryPath);
        return "Temporary file not found after download.";
    }
    const auto size = fs::file_size(temporaryPath, error);
    // The size is compared first, so a body of the wrong length is refused without hashing it.
    if (error || (request.expectedSize >= 0 && static_cast<std::int64_t>(size) != request.expectedSize) ||
        (!request.sha256.empty() && FileSha256(temporaryPath) != request.sha256)) {
        engine::Debug::LogError("Download failed for " + request.url + ": the body is not the expected file");
        return "The downloaded file is not the expected file.";
    }
    // One rename: the old file stays whole until the new one takes its place.
    fs::rename(temporaryPath, request.localFilePath, error);
    return error ? "Cannot store " + request.localFilePath + ": " + error.message() : std::string();
}

void MultiFileDownloadManager::Complete(const std::string& path, bool succeeded, const std::string& message) {
    std::erase(ownPaths_, path);
    const auto busy = busyPaths_.find(path);
    if (busy == busyPaths_.end()) return;
    // The callbacks are moved out and the entry erased before any of them runs, so a callback may
    // request the same path again and get a new download instead of joining the ended one.
    const std::vector<Completed> waiting = std::move(busy->second);
    busyPaths_.erase(busy);
    for (const Completed& completed : waiting) completed(succeeded, message);
}

void MultiFileDownloadManager::OnDestroy() {
    queue_.clear();
    // Iterates over a copy because Complete erases from ownPaths_. Callers from other components
    // that joined one of these paths get the failure too.
    for (const std::string& path : std::vector<std::string>(ownPaths_)) Complete(path, false, "Download cancelled.");
}

} // namespace Game
