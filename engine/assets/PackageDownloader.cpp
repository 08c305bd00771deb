/*
 * Runs each file through a polled transfer: OnStart fills the free slots, and OnUpdate polls what
 * is running, starts the queued retries, tops up from nextFile_, reports progress and sees whether
 * all is over. A transfer lives in transfers_ until Poll has settled it as stored, to be retried,
 * or failed. The first file that fails for good sets failed_, which stops new files from starting,
 * while running transfers and their retries still go on to their end. The operation ends only when
 * transfers_ is empty.
 */
#include "engine/assets/PackageDownloader.h"

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

struct PackageDownloader::Transfer {
    std::size_t fileIndex = 0;
    int attempt = 0;
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<WebRequestAsyncOperation> operation;
    std::uint64_t lastBytes = 0;
    double lastByteTime = 0.0;
    bool timedOut = false;
};

namespace {

// Gives an empty text when the file cannot be read or hashed.
std::string FileSha256(const std::string& path) {
    Result<std::string> hex = crypto::FileSha256Hex(path);
    return hex ? hex.Value() : std::string();
}

} // namespace

PackageDownloader::PackageDownloader(std::vector<PackageFile> files, std::vector<std::string> baseAddresses,
                                     std::string cacheFolder, Limits limits)
    : files_(std::move(files)), bases_(std::move(baseAddresses)), cacheFolder_(std::move(cacheFolder)),
      limits_(limits) {
    for (const PackageFile& file : files_) totalBytes_ += file.size;
    // With no slot at all, nothing would ever start and FinishIfDone would wait forever for
    // nextFile_ to reach the end.
    if (limits_.concurrency < 1) limits_.concurrency = 1;
}

PackageDownloader::~PackageDownloader() {
    for (const std::unique_ptr<Transfer>& transfer : transfers_)
        if (transfer->request && !transfer->request->isDone()) transfer->request->Abort();
}

// The sum can fall: when a transfer is retried, its partial bytes go with it and the new attempt
// counts from 0. Each running transfer counts for at most its listed size.
std::int64_t PackageDownloader::CurrentDownloadBytes() const {
    std::int64_t bytes = doneBytes_;
    for (const std::unique_ptr<Transfer>& transfer : transfers_)
        bytes +=
            std::min<std::int64_t>(static_cast<std::int64_t>(transfer->lastBytes), files_[transfer->fileIndex].size);
    return bytes;
}

// shared_from_this needs the downloader to be owned by a shared_ptr already.
void PackageDownloader::BeginDownload() {
    if (Status() != AssetOperationStatus::None) return;
    StartOperation(shared_from_this());
}

std::string PackageDownloader::Verify(const PackageFile& file, const std::string& partPath,
                                      const std::string& finalPath) {
    std::error_code error;
    // The size is compared first because it is cheap, while the hash reads the whole file. Either
    // mismatch deletes the part file; a failed rename leaves it there.
    const auto size = fs::file_size(partPath, error);
    if (error || static_cast<std::int64_t>(size) != file.size) {
        fs::remove(partPath, error);
        return "size mismatch: " + file.name;
    }
    if (FileSha256(partPath) != file.sha256) {
        fs::remove(partPath, error);
        return "hash mismatch: " + file.name;
    }
    fs::rename(partPath, finalPath, error);
    return error ? "cannot store " + file.name + ": " + error.message() : std::string();
}

void PackageDownloader::OnStart() {
    // No files is a success at once. Files without a base address fail here, before StartTransfer
    // would take a remainder by zero.
    if (files_.empty() || bases_.empty()) {
        if (bases_.empty() && !files_.empty()) failed_ = true;
        FinishIfDone();
        return;
    }
    StartTransfers();
}

void PackageDownloader::StartTransfers() {
    while (!failed_ && nextFile_ < files_.size() && transfers_.size() < static_cast<std::size_t>(limits_.concurrency))
        StartTransfer(nextFile_++, 0);
}

void PackageDownloader::StartTransfer(std::size_t fileIndex, int attempt) {
    const PackageFile& file = files_[fileIndex];
    const fs::path target = fs::path(cacheFolder_) / file.name;
    std::error_code error;
    // Listed names may contain '/', so the file's subfolder has to exist before the part file is
    // written.
    fs::create_directories(target.parent_path(), error);
    auto transfer = std::make_unique<Transfer>();
    transfer->fileIndex = fileIndex;
    transfer->attempt = attempt;
    // Attempts rotate through the bases: with two of them, attempts 0, 1, 2, 3 ask the first,
    // second, first, second.
    transfer->request = WebRequest::Get(bases_[static_cast<std::size_t>(attempt) % bases_.size()] + "/" + file.name);
    transfer->request->SetDownloadFile(target.string() + ".part");
    // A negative size would turn into a huge limit in the unsigned cast, hence the floor of 0.
    transfer->request->SetMaxReplyBytes(static_cast<std::size_t>(std::max<std::int64_t>(file.size, 0)));
    transfer->lastByteTime = Time::unscaledTimeAsDouble();
    // Retries skip this call, so it comes once per file.
    if (attempt == 0 && onDownloadFileBegin) onDownloadFileBegin(file.name, file.size);
    transfer->operation = transfer->request->SendWebRequest();
    transfers_.push_back(std::move(transfer));
}

void PackageDownloader::OnUpdate() {
    // Poll must not touch transfers_ while erase_if walks it, so it queues retries in retries_ and
    // they start on the next line, taking the freed slots ahead of new files.
    std::erase_if(transfers_, [this](const std::unique_ptr<Transfer>& transfer) { return Poll(*transfer); });
    for (const auto& [fileIndex, attempt] : std::exchange(retries_, {})) StartTransfer(fileIndex, attempt);
    StartTransfers();
    ReportProgress();
    FinishIfDone();
}

bool PackageDownloader::Poll(Transfer& transfer) {
    const double now = Time::unscaledTimeAsDouble();
    if (!transfer.request->isDone()) {
        // Any change in the byte count restarts the idle clock, so a slow but steady transfer is
        // never cut. With a limit of 60, a last byte at 100 s gives up at 160 s.
        if (transfer.request->downloadedBytes() != transfer.lastBytes) {
            transfer.lastBytes = transfer.request->downloadedBytes();
            transfer.lastByteTime = now;
        } else if (now - transfer.lastByteTime >= limits_.timeoutSeconds) {
            transfer.timedOut = true;
            transfer.request->Abort();
        }
        // If the abort has not ended the request yet, the transfer stays listed and timedOut keeps
        // the reason for a later poll.
        if (!transfer.request->isDone()) return false;
    }
    const PackageFile& file = files_[transfer.fileIndex];
    std::string error;
    if (transfer.timedOut)
        error = "time-out after " + std::to_string(static_cast<int>(limits_.timeoutSeconds)) + " s";
    else if (transfer.request->result() != WebRequestResult::Success)
        error = transfer.request->error();
    else {
        const fs::path target = fs::path(cacheFolder_) / file.name;
        error = Verify(file, target.string() + ".part", target.string());
    }
    // With retries at 3, attempts 0 to 3 make four tries in all; the failure of attempt 3 goes on
    // to EndFile.
    if (!error.empty() && transfer.attempt < limits_.retries) {
        retries_.emplace_back(transfer.fileIndex, transfer.attempt + 1);
        return true;
    }
    EndFile(transfer, error);
    return true;
}

void PackageDownloader::EndFile(Transfer& transfer, const std::string& error) {
    const PackageFile& file = files_[transfer.fileIndex];
    if (!error.empty()) {
        failed_ = true;
        if (onDownloadError) onDownloadError(file.name, error);
        return;
    }
    ++doneCount_;
    doneBytes_ += file.size;
}

void PackageDownloader::ReportProgress() {
    const std::int64_t bytes = CurrentDownloadBytes();
    // Starts from -1, so the first report is sent even at 0 bytes. A fall in the sum is reported
    // too.
    if (bytes == reportedBytes_) return;
    reportedBytes_ = bytes;
    if (onDownloadProgress) onDownloadProgress(TotalDownloadCount(), doneCount_, totalBytes_, bytes);
}

void PackageDownloader::FinishIfDone() {
    if (!transfers_.empty() || (!failed_ && nextFile_ < files_.size())) return;
    if (failed_)
        Fail("download failed");
    else
        Succeed();
    if (onDownloadOver) onDownloadOver(!failed_);
}

} // namespace engine
