/*
 * Sends one blocking POST per Issue call and turns the reply into an order or an error. `reached`
 * separates an answer in the expected envelope, even a refusal, from no usable answer, and
 * LocalStore relies on it to decide whether to keep a request.
 */
#include "platform/store/HttpStoreBackend.h"

#include "engine/text/Json.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

constexpr std::size_t kMaxReplyBytes = 64 * 1024;

// libcurl may deliver the body in several pieces, so the limit is checked against the total.
// Returning fewer bytes than offered makes curl_easy_perform fail; exactly 65536 bytes still pass.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* reply) {
    auto& text = *static_cast<std::string*>(reply);
    if (text.size() + size * count > kMaxReplyBytes) return 0; // too long: the transfer fails
    text.append(data, size * count);
    return size * count;
}

} // namespace

IssueReply HttpStoreBackend::Issue(const std::string& productId, const std::string& requestId, bool lookUpOnly) {
    IssueReply answer;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        answer.error = "no HTTP client";
        return answer;
    }
    const std::string url = baseUrl_ + kPurchasePath;
    const std::string body =
        engine::WriteJson(engine::Json{{"productId", productId}, {"requestId", requestId}, {"lookUpOnly", lookUpOnly}});
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    std::string reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // This option also makes the request a POST. libcurl keeps the pointer without copying, so
    // `body` must outlive the transfer.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps libcurl from using signals for timeouts, which matters because LocalStore calls this
    // from its worker thread.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply);
    if (const CURLcode sent = curl_easy_perform(curl.get()); sent != CURLE_OK) {
        answer.error = std::string("store servers not reached: ") + curl_easy_strerror(sent);
        return answer;
    }
    const engine::Result<engine::Json> parsed = engine::ParseJson(reply);
    // Starts at a value other than 0, so a missing code cannot pass for success.
    std::int64_t code = -1;
    IssuedOrder order;
    const engine::Json* data = parsed ? engine::FindMember(parsed.Value(), "data") : nullptr;
    // Only a reply in the envelope is an answer: anything else may come from no store server.
    answer.reached = parsed && engine::TryGet(parsed.Value(), "code", code);
    // Code 0 without an order id or receipt counts as a refusal too, but still as reached.
    if (!answer.reached || code != 0 || !data || !engine::TryGet(*data, "orderId", order.orderId) ||
        !engine::TryGet(*data, "receipt", order.receipt)) {
        answer.error = "the store servers refused the purchase";
        return answer;
    }
    answer.order = order;
    return answer;
}

} // namespace platform
