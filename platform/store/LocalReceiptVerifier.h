#pragma once

#include "platform/store/ReceiptSignature.h"
#include "platform/store/ReceiptVerifier.h"

namespace platform {

// Checks receipts of the local store by their signature under the shared key.
class LocalReceiptVerifier : public ReceiptVerifier {
public:
    explicit LocalReceiptVerifier(std::string key) : signature_(std::move(key)) {}
    bool Verify(const std::string& receipt, const std::string& productId, const std::string& orderId) const override {
        return signature_.Check(receipt, productId, orderId);
    }

private:
    ReceiptSignature signature_;
};

} // namespace platform
