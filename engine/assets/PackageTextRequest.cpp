/*
 * Tries the addresses one after another, with one request at a time. Send starts the next address
 * and OnUpdate waits for its end or an idle time-out, then either keeps the text or notes the
 * error and calls Send again. The operation fails only when next_ has passed the last address,
 * with the collected errors as its reason.
 */
#include "engine/assets/PackageTextRequest.h"

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <cctype>

namespace engine {

namespace {

// Cuts white space at the end only, so a version file holding "1.2" and a line break gives "1.2".
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

} // namespace

PackageTextRequest::PackageTextRequest(std::vector<std::string> urls, float timeoutSeconds)
    : urls_(std::move(urls)), timeoutSeconds_(timeoutSeconds) {}

PackageTextRequest::~PackageTextRequest() {
    if (request_ && !request_->isDone()) request_->Abort();
}

// The request has no addresses and is ended directly, without going through Send.
std::shared_ptr<PackageTextRequest> PackageTextRequest::Answered(std::string text, std::string error) {
    auto request = std::make_shared<PackageTextRequest>(std::vector<std::string>{}, 0.0f);
    if (error.empty()) {
        request->text_ = Trimmed(std::move(text));
        request->Succeed();
    } else {
        request->Fail(std::move(error));
    }
    return request;
}

void PackageTextRequest::OnStart() { Send(); }

void PackageTextRequest::Send() {
    if (next_ >= urls_.size()) {
        Fail(errors_.empty() ? "no address" : errors_);
        return;
    }
    request_ = WebRequest::Get(urls_[next_++]);
    request_->SetMaxReplyBytes(kMaxBytes);
    lastBytes_ = 0;
    lastByteTime_ = Time::unscaledTimeAsDouble();
    request_->SendWebRequest();
}

void PackageTextRequest::OnUpdate() {
    const double now = Time::unscaledTimeAsDouble();
    bool timedOut = false;
    if (!request_->isDone()) {
        if (request_->downloadedBytes() != lastBytes_) {
            lastBytes_ = request_->downloadedBytes();
            lastByteTime_ = now;
            return;
        }
        // The time counts from the last change in the byte count, not from the start of the
        // request.
        if (now - lastByteTime_ < timeoutSeconds_) return;
        timedOut = true;
        request_->Abort();
    }
    if (!timedOut && request_->result() == WebRequestResult::Success) {
        text_ = Trimmed(request_->downloadHandler().text());
        Succeed();
        return;
    }
    // Joins the reasons of all failed addresses, each after its address, with "; " between them.
    if (!errors_.empty()) errors_ += "; ";
    errors_ += request_->url() + ": " + (timedOut ? std::string("time-out") : request_->error());
    Send();
}

} // namespace engine
