/*
 * Checks the sample login component against a loopback server: which headers its GET request
 * carries and which replies may change the stored id and token. The component sends its first
 * request when it starts, and later ones come from CheckLoginGame. The address, id and token are
 * static, so the fixture sets or clears them around each test.
 */
#include "NetFixture.h"

#include "engine/core/GameObject.h"
#include "game/net/Login.h"
#include "game/net/LoginSampleConfig.h"

namespace Game::Testing {
namespace {

using engine::testing::LoopbackReply;

class LoginSampleTest : public NetFixture {
protected:
    LoginSampleTest() {
        Login::serviceUrl = server.Url("/login");
        LoginSampleConfig::userId.clear();
        LoginSampleConfig::token.clear();
    }
    ~LoginSampleTest() override { Login::serviceUrl.clear(); }

    void RunSample(LoopbackReply reply) {
        server.SetReply("/login", std::move(reply));
        engine::GameObject::Create("Login")->AddComponent<Login>();
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
        // The server counts a request on receiving it, before the client has handled the reply, so
        // the result can only be checked after a further wait.
        Settle();
    }
    // Real time for the reply to come back.
    void Settle() {
        StepUntil([] { return false; }, 0.3);
    }
};

TEST_F(LoginSampleTest, AnOkReplyKeepsTheIdAndToken) {
    RunSample({200, R"({"status":"ok","id":"u7","token":"t7"})", {}});
    EXPECT_EQ(LoginSampleConfig::userId, "u7");
    EXPECT_EQ(LoginSampleConfig::token, "t7");
    const auto request = server.Requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.Header("platform"), "11");
    EXPECT_EQ(request.Header("protocol"), "1.0.00");
    EXPECT_EQ(request.Header("platformkind"), "0");
    EXPECT_EQ(request.Header("scene"), LoginSampleConfig::scene);
    EXPECT_EQ(LoginSampleConfig::scene.size(), 10u);
    EXPECT_EQ(request.Header("timestamp"), Login::GetTimeStamp());
}

// Covers a refused status, an HTTP error with a good body, a body that is no object, and an ok
// reply without id and token. The last must not blank or half-fill the stored pair.
TEST_F(LoginSampleTest, OtherRepliesLeaveTheIdAndTokenUnchanged) {
    for (const LoopbackReply& reply :
         {LoopbackReply{200, R"({"status":"no","id":"u","token":"t"})", {}},
          LoopbackReply{500, R"({"status":"ok","id":"u","token":"t"})", {}}, LoopbackReply{200, R"(["ok"])", {}},
          LoopbackReply{200, R"({"status":"ok"})", {}}}) {
        server.SetReply("/login", reply);
        const std::size_t before = server.RequestCount();
        // The component is created once; later rounds reuse it through Instance().
        if (before == 0)
            engine::GameObject::Create("Login")->AddComponent<Login>(); // its start sends the first
        else
            Login::Instance()->CheckLoginGame("d", "g", "[]");
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == before + 1; })) << reply.body;
        Settle();
        EXPECT_EQ(LoginSampleConfig::userId, "") << reply.body;
        EXPECT_EQ(LoginSampleConfig::token, "") << reply.body;
    }
}

} // namespace
} // namespace Game::Testing
