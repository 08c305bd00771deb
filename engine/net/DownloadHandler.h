#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace engine {

// Where a web request's response body goes: memory (the default) or a file.
class DownloadHandler {
public:
    // Longest body kept in memory unless another limit is set; longer replies go to a file.
    static constexpr std::size_t kDefaultMaxMemoryBytes = 1 << 20;

    DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;
    ~DownloadHandler();

    // The body received into memory, as UTF-8 text and as bytes; empty for a file download.
    const std::string& text() const { return buffer_; }
    std::span<const std::uint8_t> data() const;

    // A body longer than this, in memory or in the file, fails the request; a file download
    // stops writing at the limit, so a reply longer than expected never fills the disk. Without
    // it a body in memory is capped at kDefaultMaxMemoryBytes, one in a file is not.
    void SetMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
    bool overLimit() const { return overLimit_; }

    // Empty unless the body goes to a file.
    const std::string& filePath() const { return filePath_; }
    void SetFilePath(std::string path) { filePath_ = std::move(path); }

    // For the request: opens the target (truncating a file), takes bytes, closes it.
    // A file that did not finish successfully is removed.
    bool Open();
    bool Write(const char* bytes, std::size_t size);
    bool Close(bool keep);

private:
    std::optional<std::size_t> Limit() const;

    std::string buffer_;
    std::string filePath_;
    std::FILE* file_ = nullptr;
    std::optional<std::size_t> maxBytes_;
    std::size_t received_ = 0;
    bool overLimit_ = false;
};

} // namespace engine
