#pragma once

#include "platform/store/Store.h"

#include <functional>

namespace platform {

// Decides whether a purchase's receipt proves it: where the receipt cannot be forged, away from
// this device.
class ReceiptVerifier {
public:
    using Done = std::function<void(bool verified)>;

    virtual ~ReceiptVerifier() = default;
    // Checks the receipt of the purchase's product and order; `done` runs once with the answer
    // (false too when no answer came).
    virtual void Verify(const StorePurchase& purchase, Done done) = 0;
};

} // namespace platform
