#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/assets/PackageManifest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequest;
class WebRequestAsyncOperation;

// Downloads package files into a cache folder, a few at a time, with retries and an idle time-out.
// Each file is written beside its place ("<name>.part"), checked against its size and SHA-256 and
// only then renamed over the cached file, so a cut or wrong download never replaces a good one.
// A reply longer than the file's listed size is cut off at that size.
class PackageDownloader : public AssetOperation {
public:
    struct Limits {
        int concurrency = 10;
        int retries = 3;
        // Seconds without a received byte before a transfer is given up (engine time).
        float timeoutSeconds = 60.0f;
    };
    using FileBegin = std::function<void(const std::string& file, std::int64_t size)>;
    using Progress =
        std::function<void(int totalCount, int currentCount, std::int64_t totalBytes, std::int64_t currentBytes)>;
    using Error = std::function<void(const std::string& file, const std::string& error)>;
    using Finish = std::function<void(bool succeeded)>;

    // Files are fetched from each base address in turn (base + "/" + file name) into `cacheFolder`.
    PackageDownloader(std::vector<PackageFile> files, std::vector<std::string> baseAddresses, std::string cacheFolder,
                      Limits limits);
    ~PackageDownloader() override;

    int TotalDownloadCount() const { return static_cast<int>(files_.size()); }
    std::int64_t TotalDownloadBytes() const { return totalBytes_; }
    int CurrentDownloadCount() const { return doneCount_; }
    std::int64_t CurrentDownloadBytes() const;

    FileBegin onDownloadFileBegin;
    Progress onDownloadProgress;
    Error onDownloadError;
    Finish onDownloadOver;

    // Starts the download (as StartOperation does); nothing when started before.
    void BeginDownload();
    // Checks a finished file against its size and SHA-256 and moves it into place; the reason when it is wrong.
    static std::string Verify(const PackageFile& file, const std::string& partPath, const std::string& finalPath);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Transfer;
    void StartTransfers();
    void StartTransfer(std::size_t fileIndex, int attempt);
    // True when the transfer ended (well or not) and was handled.
    bool Poll(Transfer& transfer);
    void EndFile(Transfer& transfer, const std::string& error);
    void ReportProgress();
    void FinishIfDone();

    std::vector<PackageFile> files_;
    std::vector<std::string> bases_;
    std::string cacheFolder_;
    Limits limits_;
    std::int64_t totalBytes_ = 0;
    std::int64_t doneBytes_ = 0;
    int doneCount_ = 0;
    std::size_t nextFile_ = 0;
    bool failed_ = false;
    std::int64_t reportedBytes_ = -1;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<std::size_t, int>> retries_;
};

} // namespace engine
