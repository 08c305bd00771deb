/*
 * Stores a response body in a memory buffer, or in a file when a path is set. The calls run in the
 * order Open, Write for each chunk, Close. The destructor discards a file that is still open.
 */
#include "engine/net/DownloadHandler.h"

#include <filesystem>
#include <system_error>

namespace engine {

DownloadHandler::~DownloadHandler() {
    if (file_) Close(false);
}

std::span<const std::uint8_t> DownloadHandler::data() const {
    return {reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()};
}

bool DownloadHandler::Open() {
    buffer_.clear();
    received_ = 0;
    if (filePath_.empty()) return true;
    file_ = std::fopen(filePath_.c_str(), "wb");
    return file_ != nullptr;
}

std::optional<std::size_t> DownloadHandler::Limit() const {
    if (maxBytes_ || !filePath_.empty()) return maxBytes_;
    return kDefaultMaxMemoryBytes;
}

bool DownloadHandler::Write(const char* bytes, std::size_t size) {
    // A path without an open file means that Open failed or the file is already closed.
    if (!file_ && !filePath_.empty()) return false;
    // Checked before storing, so a body of exactly the limit still passes.
    if (const std::optional<std::size_t> limit = Limit(); limit && received_ + size > *limit) {
        overLimit_ = true;
        buffer_.clear();
        return false;
    }
    received_ += size;
    if (!file_) {
        buffer_.append(bytes, size);
        return true;
    }
    return std::fwrite(bytes, 1, size, file_) == size;
}

bool DownloadHandler::Close(bool keep) {
    if (!file_) return true;
    // fclose writes out what is still buffered, so a full disk may show only here.
    const bool flushed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!keep || !flushed) {
        std::error_code ignored;
        std::filesystem::remove(filePath_, ignored);
    }
    return flushed;
}

} // namespace engine
