/*
 * Sends a purchase to a loopback server through ServerReceiptVerifier and collects the verdicts in
 * one list. The tests set the server's reply and the login state, step the engine until a verdict
 * arrives, then look at the list and the recorded requests.
 */
#include "game/shop/ServerReceiptVerifier.h"

#include "game/net/NetWorkManager.h"
#include "tests/game/net/NetFixture.h"

#include <vector>

namespace Game::Testing {
namespace {

using engine::testing::LoopbackReply;

constexpr const char* kCheckPath = "/game/store/verifyReceipt";

class ServerReceiptVerifierTest : public NetFixture {
protected:
    ServerReceiptVerifierTest() {
        store.Init();
        NetWorkManager::Instance();
    }
    // The verdict comes through a callback while the engine steps, so the list is still to be
    // filled when this returns.
    void Check() {
        verifier.Verify(purchase, [this](bool verified) { answers.push_back(verified); });
    }
    // Keeps the requests to the check path, so other recorded traffic does not disturb the counts.
    std::vector<engine::testing::LoopbackRequest> Checks() const {
        std::vector<engine::testing::LoopbackRequest> checks;
        for (const auto& request : server.Requests())
            if (request.path == kCheckPath) checks.push_back(request);
        return checks;
    }

    UserDataManager store;
    ServerReceiptVerifier verifier;
    platform::StorePurchase purchase{"com.brickyard.gems.199", "BY.00ff", "payload.signature", true};
    std::vector<bool> answers;
};

TEST_F(ServerReceiptVerifierTest, TheCheckWaitsForTheLoginAndGoesAsTheLoggedInUser) {
    server.SetReply(kCheckPath, {200, R"({"code":0,"data":{}})", {}});
    Check();
    // Thirty steps without a login give neither a request nor a verdict: the check is held back,
    // not refused.
    engine.Step(30);
    EXPECT_TRUE(Checks().empty()); // no check as nobody
    EXPECT_TRUE(answers.empty());
    store.Login();
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    const std::vector<engine::testing::LoopbackRequest> checks = Checks();
    ASSERT_EQ(checks.size(), 1u);
    // Without this, the header comparison below could pass with a user id of 0.
    EXPECT_NE(Profile().playerUserID, 0);
    EXPECT_EQ(checks[0].Header("userid"), std::to_string(Profile().playerUserID));
    EXPECT_EQ(checks[0].Header("token"), Profile().playerToken);
    const engine::Json body = engine::ParseJson(checks[0].body).Value();
    EXPECT_EQ(body,
              (engine::Json{
                  {"productId", purchase.productId}, {"orderId", purchase.orderId}, {"receipt", purchase.receipt}}));
}

TEST_F(ServerReceiptVerifierTest, AnyCodeButZeroOrNoAnswerIsARefusal) {
    LogIn(store);
    // A missing code counts as a refusal, not as 0, and the 401 reply is refused although its body
    // says code 0.
    for (const LoopbackReply& reply :
         {LoopbackReply{200, R"({"code":70,"message":"no"})", {}}, LoopbackReply{200, "not json", {}},
          LoopbackReply{200, R"({"message":"ok"})", {}}, LoopbackReply{401, R"({"code":0})", {}}}) {
        // An old verdict left in the list would end the wait below at once.
        answers.clear();
        server.SetReply(kCheckPath, reply);
        Check();
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); })) << reply.body;
        EXPECT_EQ(answers, std::vector<bool>{false}) << reply.body;
    }
}

} // namespace
} // namespace Game::Testing
