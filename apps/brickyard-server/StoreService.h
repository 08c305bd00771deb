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

// The store's servers for the local store, and the receipt check of the game server. The key
// that signs receipts lives only here.
// "store/purchase" ({"productId"}) pays for a product: a new order id that no file of the
// player's device decides, and its signed receipt. "store/verifyReceipt" ({"productId",
// "orderId", "receipt"}, from a logged-in user) answers code 0 when the receipt is one this
// server signed for that product and order, else a refusal.
class StoreService {
public:
    struct Parts {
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
