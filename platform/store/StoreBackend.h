#pragma once

#include <optional>
#include <string>

namespace platform {

// An order as the store's servers issue it: its id and the receipt they signed for it.
struct IssuedOrder {
    std::string orderId;
    std::string receipt;
};

// What the store's servers answered to a purchase request.
struct IssueReply {
    std::optional<IssuedOrder> order; // none: refused or not reached, `error` says why
    bool reached = false;             // the servers answered, a refusal included
    std::string error;
};

// The store's servers, where a purchase is paid and its receipt signed: nothing on this device
// can sign one. Called on the store's own worker thread.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // Pays for one unit of the product under `requestId`, an id this device chose for the
    // purchase; the same request id again answers the order already paid for it and pays nothing
    // more. With `lookUpOnly` it pays nothing: the order of a request paid before, or a refusal.
    virtual IssueReply Issue(const std::string& productId, const std::string& requestId, bool lookUpOnly) = 0;
};

} // namespace platform
