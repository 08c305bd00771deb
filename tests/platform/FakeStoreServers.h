#pragma once

#include "platform/store/ReceiptVerifier.h"
#include "platform/store/StoreBackend.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::testing {

// The store's servers and the game server's receipt check for tests: orders "BY.T<n>" from a
// count that outlives every store file, one per purchase request, receipts
// "signed:<product>:<order>", and a check that accepts exactly those while it answers.
class FakeStoreServers {
public:
    static std::string Receipt(const std::string& productId, const std::string& orderId) {
        return "signed:" + productId + ":" + orderId;
    }

    std::unique_ptr<StoreBackend> NewBackend() { return std::make_unique<Backend>(*this); }
    std::unique_ptr<ReceiptVerifier> NewVerifier() { return std::make_unique<Verifier>(*this); }

    std::atomic<bool> answering{true};   // the servers issue orders
    std::atomic<bool> answerLost{false}; // they pay, but their answer never arrives (as in a kill)
    std::atomic<bool> checking{true};    // the receipt check answers
    std::atomic<int> issued{0};
    std::atomic<int> lookUps{0};
    std::atomic<int> checked{0};

private:
    std::mutex mutex_;
    std::map<std::string, IssuedOrder> paid_; // by request id

    class Backend : public StoreBackend {
    public:
        explicit Backend(FakeStoreServers& servers) : servers_(servers) {}
        IssueReply Issue(const std::string& productId, const std::string& requestId, bool lookUpOnly) override {
            if (lookUpOnly) ++servers_.lookUps;
            if (!servers_.answering) return IssueReply{std::nullopt, false, "store servers not reached"};
            std::lock_guard lock(servers_.mutex_);
            auto paid = servers_.paid_.find(requestId);
            if (paid == servers_.paid_.end() && !lookUpOnly) {
                const std::string orderId = "BY.T" + std::to_string(++servers_.issued);
                paid = servers_.paid_.emplace(requestId, IssuedOrder{orderId, Receipt(productId, orderId)}).first;
            }
            if (servers_.answerLost) return IssueReply{std::nullopt, false, "store servers not reached"};
            if (paid == servers_.paid_.end()) return IssueReply{std::nullopt, true, "no such order"};
            return IssueReply{paid->second, true, ""};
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
