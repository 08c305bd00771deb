/*
 * Runs one HTTP request on a libcurl easy handle, from set-up to result. SendWebRequest opens the
 * body target, builds the handle and gives it to the scheduler; libcurl then calls the static
 * callbacks with the request as user pointer, and they store the body, the status line and the
 * progress. At the end OnTransferEnded frees the handle and settles the result, and
 * CompleteOperation follows as a separate step that marks the request done and notifies its
 * operation. A non-null transfer_ marks a handle not yet released, which the destructor and Abort
 * rely on.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebRequestScheduler.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr long kRedirectLimit = 32;

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Accepts visible ASCII only. A ':' would end the name early, and ';' is the mark HeaderLine uses
// for an empty header.
bool ValidHeaderName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 32 && byte < 127 && c != ':' && c != ';';
    });
}

// A line break would start another header line, and a null would cut the value short, because the
// line goes to libcurl as a C string.
bool ValidHeaderValue(std::string_view value) {
    return value.find_first_of("\r\n", 0) == std::string_view::npos && value.find('\0') == std::string_view::npos;
}

// libcurl drops "Name:" and sends "Name;" as an empty header.
std::string HeaderLine(const WebRequest::Header& header) {
    if (header.second.empty()) return header.first + ";";
    return header.first + ": " + header.second;
}

// A static inside the function is created on first use, so the observer can be set during static
// initialisation too.
std::function<void(const WebRequest&)>& SendObserver() {
    static std::function<void(const WebRequest&)> observer;
    return observer;
}

float Fraction(std::int64_t now, std::int64_t total) {
    // libcurl reports a total of 0 while the size is unknown; progress then stays at 0 and no
    // division by zero occurs.
    if (total <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(now) / static_cast<float>(total));
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
}

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), body_(std::move(body)) {}

WebRequest::~WebRequest() {
    // The multi handle has to let go of the easy handle before that is cleaned up.
    if (transfer_) WebRequestScheduler::Get().Remove(*this);
    ReleaseTransfer();
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (!ValidHeaderName(name)) throw std::invalid_argument("invalid header name: " + name);
    if (!ValidHeaderValue(value)) throw std::invalid_argument("invalid value of header " + name);
    auto existing = std::ranges::find_if(headers_, [&](const Header& header) { return SameName(header.first, name); });
    if (existing != headers_.end()) {
        existing->second = std::move(value);
    } else {
        headers_.emplace_back(std::move(name), std::move(value));
    }
}

std::size_t WebRequest::InFlight() { return WebRequestScheduler::Get().activeCount(); }

void WebRequest::SetSendObserver(std::function<void(const WebRequest&)> observer) {
    SendObserver() = std::move(observer);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (sent_) throw std::logic_error("a web request is sent only once: " + url_);
    // Set before the observer runs, so sending the same request again from inside it throws.
    sent_ = true;
    if (SendObserver()) SendObserver()(*this);
    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    // Held weakly because the operation owns the request; strong references both ways would keep
    // the two alive forever.
    operation_ = operation;
    // Fetched before CreateTransfer, because creating the scheduler runs curl_global_init, which
    // belongs before other libcurl calls.
    auto& scheduler = WebRequestScheduler::Get();
    if (!downloadHandler_.Open()) {
        Fail(WebRequestResult::DataProcessingError, "Cannot open the download file " + downloadHandler_.filePath());
        // Completion is left to a later poll, so the caller has the operation in hand before it
        // completes.
        scheduler.AddFailed(*this);
        return operation;
    }
    transfer_ = CreateTransfer();
    scheduler.Add(*this);
    return operation;
}

void* WebRequest::CreateTransfer() {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // libcurl writes into this buffer during the transfer, so it lives in the request, which
    // outlasts the handle.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kRedirectLimit);
    // Keeps libcurl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Brotli at the servers' default quality costs far more than the transfer it saves.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (timeout_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout_));
    if (method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size given, libcurl does not measure the body with strlen, so null bytes inside
        // it are sent too.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        // libcurl keeps this pointer without copying, so body_ must not change while the transfer
        // exists.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
    }
    curl_slist* list = nullptr;
    for (const auto& header : headers_) list = curl_slist_append(list, HeaderLine(header).c_str());
    // A name without a value removes libcurl's own header. Expect could otherwise make a larger
    // POST wait for a "100 Continue" answer.
    list = curl_slist_append(list, "Expect:");
    // libcurl does not copy the list, so it is kept here until ReleaseTransfer frees it after the
    // handle.
    headerList_ = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // The progress callback is called only when this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::ReportProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    return easy;
}

void WebRequest::ReleaseTransfer() {
    if (transfer_) curl_easy_cleanup(static_cast<CURL*>(transfer_));
    transfer_ = nullptr;
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = nullptr;
}

std::size_t WebRequest::ReceiveBody(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    if (!request.downloadHandler_.Write(bytes, length)) {
        request.storeFailed_ = true;
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error;
        // storeFailed_ lets OnTransferEnded tell that from a network error.
        return 0;
    }
    request.downloadedBytes_ += length;
    return length;
}

// Keeps the last status line (redirects and interim answers have their own).
std::size_t WebRequest::ReceiveHeader(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    // libcurl does not end the header line with a null, hence the explicit length.
    std::string_view line(bytes, length);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        request.statusLine_ = line;
    }
    return length;
}

int WebRequest::ReportProgress(void* self, std::int64_t downTotal, std::int64_t downNow, std::int64_t upTotal,
                               std::int64_t upNow) {
    auto& request = *static_cast<WebRequest*>(self);
    request.downloadProgress_ = Fraction(downNow, downTotal);
    request.uploadProgress_ = Fraction(upNow, upTotal);
    request.uploadedBytes_ = static_cast<std::uint64_t>(upNow);
    if (auto operation = request.operation_.lock()) operation->SetProgress(request.downloadProgress_);
    // Any other value than 0 would tell libcurl to stop, apart from its own continue constant.
    return 0;
}

// Called by the scheduler once the handle has left the multi handle. The checks run from the most
// specific cause to success, and the first match decides the result.
void WebRequest::OnTransferEnded(int curlCode) {
    long status = 0;
    // Must be read before ReleaseTransfer frees the handle.
    curl_easy_getinfo(static_cast<CURL*>(transfer_), CURLINFO_RESPONSE_CODE, &status);
    responseCode_ = status;
    const auto code = static_cast<CURLcode>(curlCode);
    ReleaseTransfer();
    // Storage failures are tested first because they also arrive as a libcurl error and would pass
    // for a connection error.
    if (storeFailed_ && downloadHandler_.overLimit()) {
        Fail(WebRequestResult::DataProcessingError, "Reply body longer than the limit");
    } else if (storeFailed_) {
        Fail(WebRequestResult::DataProcessingError, "Cannot write the download file " + downloadHandler_.filePath());
    } else if (code != CURLE_OK) {
        // The buffer can be empty even on failure; the general text for the code then stands in.
        Fail(WebRequestResult::ConnectionError, errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code));
    } else if (responseCode_ >= 400) {
        // An error reply's body received into memory stays readable, since Fail discards only a
        // file.
        Fail(WebRequestResult::ProtocolError,
             statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_);
    } else if (!downloadHandler_.Close(true)) {
        Fail(WebRequestResult::DataProcessingError, "Cannot write the download file " + downloadHandler_.filePath());
    } else {
        result_ = WebRequestResult::Success;
        // Set by hand because a transfer of unknown size, or one without a body, would otherwise
        // end at 0.
        uploadProgress_ = 1.0f;
        downloadProgress_ = 1.0f;
    }
}

// Only records the outcome; done_ and the operation wait for CompleteOperation.
void WebRequest::Fail(WebRequestResult result, std::string error) {
    downloadHandler_.Close(false);
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::CompleteOperation() {
    done_ = true;
    if (auto operation = operation_.lock()) operation->Complete();
}

void WebRequest::Abort() {
    // Does nothing before sending, after the end, or when the download file could not be opened.
    if (!transfer_) return;
    WebRequestScheduler::Get().Remove(*this);
    ReleaseTransfer();
    Fail(WebRequestResult::ConnectionError, "Request aborted");
    // The scheduler no longer knows this request, so no later poll would complete it.
    CompleteOperation();
}

} // namespace engine
