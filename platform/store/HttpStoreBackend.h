#pragma once

#include "platform/store/StoreBackend.h"

#include <string>

namespace platform {

// The store's servers as the development server plays them: a POST of {"productId", "requestId",
// "lookUpOnly"} to "<base>store/purchase" answers, in the game server's envelope, the order id and
// its receipt.
class HttpStoreBackend : public StoreBackend {
public:
    static constexpr const char* kPurchasePath = "store/purchase";
    static constexpr long kTimeoutSeconds = 10;

    // `baseUrl` ends in "/" (the game API base of the build settings).
    explicit HttpStoreBackend(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

    IssueReply Issue(const std::string& productId, const std::string& requestId, bool lookUpOnly) override;

private:
    std::string baseUrl_;
};

} // namespace platform
