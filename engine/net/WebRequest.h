#pragma once

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,     // no connection, time-out, broken transfer, aborted
    ProtocolError,       // the server answered with a status of 400 or more
    DataProcessingError, // the body could not be stored
};

// One HTTP transfer on libcurl. Sent once; it runs while frames run and completes on
// the main thread (FramePhase::AsyncCompletion), never blocking the frame. Dropping the
// last reference to a request (and to its operation) cancels its transfer.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Header = std::pair<std::string, std::string>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A POST of `body` as it stands; an empty body is sent with length 0.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    const std::string& body() const { return body_; }

    // Headers go out in the order they were first set; setting a name again (any case)
    // replaces its value in place. An empty value is sent as an empty header.
    // Throws std::invalid_argument for a name or value with line breaks or a bad name.
    void SetRequestHeader(std::string name, std::string value);
    const std::vector<Header>& requestHeaders() const { return headers_; }

    // Whole seconds for the whole transfer; 0 or less: none.
    int timeout() const { return timeout_; }
    void SetTimeout(int seconds) { timeout_ = seconds; }

    // Stream the response body into this file instead of memory. The file is removed
    // unless the request succeeds.
    void SetDownloadFile(std::string path) { downloadHandler_.SetFilePath(std::move(path)); }
    // A reply body longer than this (in memory or streamed to the file) fails the request as a
    // processing error; a file download is cut off there and removed. A body in memory is capped
    // at DownloadHandler::kDefaultMaxMemoryBytes unless set.
    void SetMaxReplyBytes(std::size_t bytes) { downloadHandler_.SetMaxBytes(bytes); }
    const DownloadHandler& downloadHandler() const { return downloadHandler_; }

    // Starts the transfer. Throws std::logic_error when sent before.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // How many transfers are running.
    static std::size_t InFlight();
    // Tells `observer` of every request as it is sent (tests watch where requests go); empty: no one.
    static void SetSendObserver(std::function<void(const WebRequest&)> observer);
    // Stops a running transfer: ConnectionError "Request aborted", completed at once.
    void Abort();

    bool isDone() const { return done_; }
    WebRequestResult result() const { return result_; }
    // The final HTTP status; 0 when no response arrived.
    std::int64_t responseCode() const { return responseCode_; }
    // Empty on success; the transport error, or "HTTP/1.1 404 Not Found" for a status error.
    const std::string& error() const { return error_; }
    float uploadProgress() const { return uploadProgress_; }
    float downloadProgress() const { return downloadProgress_; }
    std::uint64_t uploadedBytes() const { return uploadedBytes_; }
    std::uint64_t downloadedBytes() const { return downloadedBytes_; }

private:
    friend class WebRequestScheduler;

    WebRequest(std::string method, std::string url, std::string body);

    void* CreateTransfer();
    void ReleaseTransfer();
    void OnTransferEnded(int curlCode);
    void Fail(WebRequestResult result, std::string error);
    void CompleteOperation();
    static std::size_t ReceiveBody(char* bytes, std::size_t size, std::size_t count, void* self);
    static std::size_t ReceiveHeader(char* bytes, std::size_t size, std::size_t count, void* self);
    static int ReportProgress(void* self, std::int64_t downTotal, std::int64_t downNow, std::int64_t upTotal,
                              std::int64_t upNow);

    std::string method_;
    std::string url_;
    std::string body_;
    std::vector<Header> headers_;
    int timeout_ = 0;
    DownloadHandler downloadHandler_;

    void* transfer_ = nullptr;
    void* headerList_ = nullptr;
    char errorBuffer_[256] = {};
    std::string statusLine_;
    bool storeFailed_ = false;
    bool sent_ = false;
    bool done_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    std::int64_t responseCode_ = 0;
    std::string error_;
    float uploadProgress_ = 0.0f;
    float downloadProgress_ = 0.0f;
    std::uint64_t uploadedBytes_ = 0;
    std::uint64_t downloadedBytes_ = 0;
    std::weak_ptr<WebRequestAsyncOperation> operation_;
};

} // namespace engine
