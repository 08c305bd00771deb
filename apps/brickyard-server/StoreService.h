#pragma once

#include "apps/brickyard-server/ReceiptSignature.h"

#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

class RequestGuard;
class ServerClock;
class ServerStore;

// The store's servers for the local store, and the receipt check of the game server. The key
// that signs receipts lives only here.
// "store/purchase" ({"productId", "requestId"}) pays for a product once per request id the device
// chose: a new order id that no file of the player's device decides, and its signed receipt, both
// kept with the request; the same request id again answers that order and pays nothing more. With
// "lookUpOnly": true it only answers the order of a request paid before, and refuses with
// kReplyNotFound when there is none. "store/verifyReceipt" ({"productId", "orderId", "receipt"},
// from a logged-in user) answers code 0 when the receipt is one this server signed for that
// product and order, else a refusal.
class StoreService {
public:
    struct Parts {
        ServerStore& store;
        const RequestGuard& guard;
        const ServerClock& clock;
    };

    StoreService(Parts parts, std::string receiptKey) : parts_(parts), signature_(std::move(receiptKey)) {}

    void Purchase(const httplib::Request& request, httplib::Response& response);
    void VerifyReceipt(const httplib::Request& request, httplib::Response& response);

private:
    Parts parts_;
    ReceiptSignature signature_;
};

} // namespace server
