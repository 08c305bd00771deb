/*
 * Drives the running transfers through one libcurl multi handle. The map from easy handle to
 * request holds raw pointers and owns nothing, so a request has to be removed before it is
 * destroyed, which its destructor sees to. A poll works in two passes: CollectEnded settles
 * results and gathers strong references, then the operations are completed. A reset of the engine
 * aborts what is still running.
 */
#include "engine/net/WebRequestScheduler.h"

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <utility>

namespace engine {

WebRequestScheduler& WebRequestScheduler::Get() {
    static WebRequestScheduler scheduler;
    return scheduler;
}

WebRequestScheduler::WebRequestScheduler() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    Engine::AddSystem(FramePhase::AsyncCompletion, "WebRequest", [this] { Poll(); });
    Engine::AddResetHook([this] { AbortAll(); });
}

WebRequestScheduler::~WebRequestScheduler() {
    for (auto& [easy, request] : active_) curl_multi_remove_handle(multi_, easy);
    curl_multi_cleanup(multi_);
}

void WebRequestScheduler::Add(WebRequest& request) {
    active_.emplace(request.transfer_, &request);
    curl_multi_add_handle(multi_, request.transfer_);
}

void WebRequestScheduler::AddFailed(WebRequest& request) { failedAtStart_.push_back(request.weak_from_this()); }

void WebRequestScheduler::Remove(WebRequest& request) {
    // A handle that is not in the map has already been taken out, so there is nothing to detach.
    if (active_.erase(request.transfer_) == 0) return;
    curl_multi_remove_handle(multi_, request.transfer_);
}

// Ended requests are taken out and given their results before any operation completes,
// so that completion listeners may start, drop or abort requests freely.
std::vector<std::shared_ptr<WebRequest>> WebRequestScheduler::CollectEnded() {
    std::vector<std::shared_ptr<WebRequest>> ended;
    // The list is emptied as it is taken, and requests dropped since they failed are skipped.
    for (auto& weak : std::exchange(failedAtStart_, {})) {
        if (auto request = weak.lock()) ended.push_back(std::move(request));
    }
    if (active_.empty()) return ended;
    int running = 0;
    // The request's body, header and progress callbacks run inside this call, on the calling
    // thread.
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = active_.find(message->easy_handle);
        if (found == active_.end()) continue;
        WebRequest* request = found->second;
        active_.erase(found);
        curl_multi_remove_handle(multi_, message->easy_handle);
        request->OnTransferEnded(message->data.result);
        // The strong reference keeps the request alive until its turn to complete, even if an
        // earlier listener drops it.
        ended.push_back(request->shared_from_this());
    }
    return ended;
}

void WebRequestScheduler::Poll() {
    for (auto& request : CollectEnded()) request->CompleteOperation();
}

void WebRequestScheduler::AbortAll() {
    // Abort erases from active_, which would break a loop over the map itself, so it works from a
    // copy whose references also keep the requests alive.
    std::vector<std::shared_ptr<WebRequest>> running;
    for (auto& [easy, request] : active_) running.push_back(request->shared_from_this());
    for (auto& request : running) request->Abort();
    failedAtStart_.clear();
}

} // namespace engine
