#pragma once

#include <string>
#include <utility>

namespace server {

// The receipt form of the local store: the Base64 of a JSON payload ("orderId", "productId",
// "purchaseTime"), a ".", and the HMAC-SHA256 of that Base64 text in hexadecimal, under the key
// of the server settings ("storeReceiptKey").
class ReceiptSignature {
public:
    explicit ReceiptSignature(std::string key) : key_(std::move(key)) {}

    // A signed receipt of the order.
    std::string Sign(const std::string& productId, const std::string& orderId, long long purchaseTime) const;
    // True when the signature is this key's and the payload names this product and order.
    bool Check(const std::string& receipt, const std::string& productId, const std::string& orderId) const;

private:
    std::string Mac(const std::string& text) const;

    std::string key_;
};

} // namespace server
