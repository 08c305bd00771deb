/*
 * Answers purchases with a signed receipt and checks such receipts later. Purchase reads the JSON
 * body itself and lets the store decide, by request id, between a stored order and a new one.
 * VerifyReceipt first passes the request through the guard, then tests the receipt against the
 * product and order named in the message.
 */
#include "apps/brickyard-server/StoreService.h"

#include "apps/brickyard-server/RequestGuard.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerReply.h"
#include "apps/brickyard-server/ServerStore.h"
#include "engine/text/Crypto.h"

#include <httplib.h>

#include <stdexcept>

namespace server {
namespace {

// Two hex digits a byte: 12 bytes make 24 digits, so an order id has 27 characters with its
// prefix.
constexpr std::size_t kOrderIdBytes = 12;
// Counted in bytes: an id of 64 is accepted, one of 65 refused.
constexpr std::size_t kLongestRequestId = 64;

// "BY." and random hex: ids never repeat, whatever any store file remembers.
std::string NewOrderId() {
    const auto random = engine::crypto::RandomBytes(kOrderIdBytes);
    if (!random) throw std::runtime_error("no random bytes for an order id: " + random.Error());
    return "BY." + engine::crypto::ToHex(random.Value());
}

// Starts from an empty string, so a field that TryGet leaves unset reads as empty, which Purchase
// refuses.
std::string Text(const engine::Json& body, const char* key) {
    std::string text;
    engine::TryGet(body, key, text);
    return text;
}

} // namespace

void StoreService::Purchase(const httplib::Request& request, httplib::Response& response) {
    const engine::Result<engine::Json> body = engine::ParseJson(request.body);
    const bool object = body && body.Value().is_object();
    const std::string productId = object ? Text(body.Value(), "productId") : "";
    const std::string requestId = object ? Text(body.Value(), "requestId") : "";
    bool lookUpOnly = false;
    if (object) engine::TryGet(body.Value(), "lookUpOnly", lookUpOnly);
    if (productId.empty()) return ServerReply::Refuse(response, kReplyInvalidArgument, "no productId");
    if (requestId.empty() || requestId.size() > kLongestRequestId)
        return ServerReply::Refuse(response, kReplyInvalidArgument, "no usable requestId");
    // Only builds the order; the store calls it when the request has none yet, so a repeated
    // request makes no new id or signature.
    const auto pay = [&] {
        const std::string orderId = NewOrderId();
        return PaidOrder{productId, orderId, signature_.Sign(productId, orderId, parts_.clock.NowMillis())};
    };
    // With lookUpOnly the store gets an empty function, so an unknown request yields no order and
    // is refused below.
    const std::optional<PaidOrder> order =
        parts_.store.OrderOfRequest(requestId, lookUpOnly ? std::function<PaidOrder()>() : pay);
    if (!order) return ServerReply::Refuse(response, kReplyNotFound, "no order was paid for this request");
    ServerReply::Ok(response, engine::Json{{"orderId", order->orderId}, {"receipt", order->receipt}});
}

void StoreService::VerifyReceipt(const httplib::Request& request, httplib::Response& response) {
    const std::optional<CheckedMessage> message = parts_.guard.Message(request, response);
    if (!message) return;
    if (!signature_.Check(Text(message->body, "receipt"), Text(message->body, "productId"),
                          Text(message->body, "orderId")))
        return ServerReply::Refuse(response, kReplyReceiptRefused, "the receipt does not prove this order");
    ServerReply::Ok(response, engine::Json::object());
}

} // namespace server
