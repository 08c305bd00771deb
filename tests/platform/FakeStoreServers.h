#pragma once

#include "platform/store/ReceiptVerifier.h"
#include "platform/store/StoreBackend.h"

#include <atomic>
#include <memory>
#include <string>

namespace platform::testing {

// The store's servers and the game server's receipt check for tests: orders "BY.T<n>" from a
// count that outlives every store file, receipts "signed:<product>:<order>", and a check that
// accepts exactly those while it answers.
class FakeStoreServers {
public:
    static std::string Receipt(const std::string& productId, const std::string& orderId) {
        return "signed:" + productId + ":" + orderId;
    }

    std::unique_ptr<StoreBackend> NewBackend() { return std::make_unique<Backend>(*this); }
    std::unique_ptr<ReceiptVerifier> NewVerifier() { return std::make_unique<Verifier>(*this); }

    std::atomic<bool> answering{true}; // the servers issue orders
    std::atomic<bool> checking{true};  // the receipt check answers
    std::atomic<int> issued{0};
    std::atomic<int> checked{0};

private:
    class Backend : public StoreBackend {
    public:
        explicit Backend(FakeStoreServers& servers) : servers_(servers) {}
        std::optional<IssuedOrder> Issue(const std::string& productId, std::string& error) override {
            if (!servers_.answering) {
                error = "store servers not reached";
                return std::nullopt;
            }
            const std::string orderId = "BY.T" + std::to_string(++servers_.issued);
            return IssuedOrder{orderId, Receipt(productId, orderId)};
        }

    private:
        FakeStoreServers& servers_;
    };
    class Verifier : public ReceiptVerifier {
    public:
        explicit Verifier(FakeStoreServers& servers) : servers_(servers) {}
        void Verify(const StorePurchase& purchase, Done done) override {
            ++servers_.checked;
            done(servers_.checking && purchase.receipt == Receipt(purchase.productId, purchase.orderId));
        }

    private:
        FakeStoreServers& servers_;
    };
};

} // namespace platform::testing
