#pragma once

#include "platform/store/ReceiptVerifier.h"

#include <memory>
#include <utility>
#include <vector>

namespace Game {

// Checks store receipts at the game server (message "store/verifyReceipt", as the logged-in
// user), which holds the key that signs them; no answer, or any code but 0, is a refusal. Checks
// asked for before the login has answered wait for it; those still waiting when the verifier
// goes are dropped unanswered.
class ServerReceiptVerifier : public platform::ReceiptVerifier {
public:
    ServerReceiptVerifier() = default;
    ~ServerReceiptVerifier() override;
    ServerReceiptVerifier(const ServerReceiptVerifier&) = delete;
    ServerReceiptVerifier& operator=(const ServerReceiptVerifier&) = delete;

    // Sends the check now when the player is logged in, else once the login has answered.
    void Verify(const platform::StorePurchase& purchase, Done done) override;

private:
    struct Waiting {
        std::vector<std::pair<platform::StorePurchase, Done>> checks;
        bool dropped = false;
    };

    static bool LoggedIn();
    static void Send(const platform::StorePurchase& purchase, Done done);

    std::shared_ptr<Waiting> waiting_;
};

} // namespace Game
