/*
 * Has purchase receipts checked by the game server and turns each reply into a yes or no. Before
 * login, checks gather in one shared batch with a single routine waiting on it; afterwards they
 * are sent directly. The batch is shared with that routine so that it can outlive the verifier.
 */
#include "game/shop/ServerReceiptVerifier.h"

#include "engine/core/Routine.h"
#include "engine/text/Json.h"
#include "game/core/IEnumeratorHelper.h"
#include "game/net/NetMessageDataPool.h"
#include "game/net/NetWorkManager.h"
#include "game/net/UserDataManager.h"

#include <functional>
#include <memory>
#include <utility>

namespace Game {

namespace {

engine::Routine SendOnceLoggedIn(std::function<bool()> due, std::function<void()> send) {
    engine::RoutineWait loggedIn = engine::WaitUntil(std::move(due));
    co_await loggedIn;
    send();
}

} // namespace

ServerReceiptVerifier::~ServerReceiptVerifier() {
    // Ends the routine's wait as well, even if the login never answers.
    if (waiting_) waiting_->dropped = true;
}

bool ServerReceiptVerifier::LoggedIn() {
    const UserDataManager* store = UserDataManager::Instance();
    return !store || store->isSynced;
}

void ServerReceiptVerifier::Verify(const platform::StorePurchase& purchase, Done done) {
    // A check that arrives after login but before the batch has been sent joins the batch, which
    // keeps the order of requests.
    if (LoggedIn() && !waiting_) return Send(purchase, std::move(done));
    const bool started = waiting_ != nullptr;
    if (!started) waiting_ = std::make_shared<Waiting>();
    waiting_->checks.emplace_back(purchase, std::move(done));
    if (started) return;
    // Checked a frame after the login has answered, once it has also set the user's id and token.
    const std::shared_ptr<Waiting> waiting = waiting_;
    IEnumeratorHelper::Start(SendOnceLoggedIn([waiting] { return waiting->dropped || LoggedIn(); },
                                              [this, waiting] {
                                                  // Must come before any use of this: once dropped is
                                                  // set, the verifier no longer exists.
                                                  if (waiting->dropped) return;
                                                  // Reset before sending, so a Verify call made from
                                                  // an answer does not append to the list being looped
                                                  // over.
                                                  waiting_.reset();
                                                  for (auto& [check, answer] : waiting->checks)
                                                      Send(check, std::move(answer));
                                              }));
}

void ServerReceiptVerifier::Send(const platform::StorePurchase& purchase, Done done) {
    NetWorkManager* network = NetWorkManager::Instance();
    if (!network) return done(false);
    // Either callback answers; the shared answer makes sure it is given once.
    auto answer = std::make_shared<Done>(std::move(done));
    auto give = [answer](bool verified) {
        // The exchange empties the shared answer before calling it, so a second callback finds
        // null and does nothing.
        if (Done once = std::exchange(*answer, nullptr)) once(verified);
    };
    std::shared_ptr<NetMessageData> message = NetMessageDataPool::Instance().Get();
    message->messageId = NetWorkManager::kVerifyReceiptMessage;
    message->jsonBody = engine::WriteJson(
        engine::Json{{"productId", purchase.productId}, {"orderId", purchase.orderId}, {"receipt", purchase.receipt}});
    message->onSuccess = [give](const std::string& reply, bool) {
        const engine::Result<engine::Json> parsed = engine::ParseJson(reply);
        // Starts at -1 so that a reply without a readable code counts as a refusal.
        std::int64_t code = -1;
        give(parsed && engine::TryGet(parsed.Value(), "code", code) && code == 0);
    };
    message->onFail = [give](const std::string&, bool) { give(false); };
    message->uuid = network->GetGuid(false);
    message->showErrorHint = false;
    network->Send(message);
}

} // namespace Game
