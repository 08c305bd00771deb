#pragma once

#include <optional>
#include <string>

namespace platform {

// An order as the store's servers issue it: its id and the receipt they signed for it.
struct IssuedOrder {
    std::string orderId;
    std::string receipt;
};

// The store's servers, where a purchase is paid and its receipt signed: nothing on this device
// can sign one. Called on the store's own worker thread.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // Pays for one unit of the product; none when the servers refuse or cannot be reached, with
    // the reason in `error`.
    virtual std::optional<IssuedOrder> Issue(const std::string& productId, std::string& error) = 0;
};

} // namespace platform
