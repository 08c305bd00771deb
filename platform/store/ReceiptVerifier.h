#pragma once

#include <string>

namespace platform {

// Decides whether a receipt proves a purchase of a product under an order.
class ReceiptVerifier {
public:
    virtual ~ReceiptVerifier() = default;
    virtual bool Verify(const std::string& receipt, const std::string& productId, const std::string& orderId) const = 0;
};

} // namespace platform
