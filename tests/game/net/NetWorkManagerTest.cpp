/*
 * Sends pooled message records through NetWorkManager to a loopback server and checks what the
 * sender gets back. A record is taken from the pool, filled and sent; the reply or failure reaches
 * its callbacks, a hint or a retry dialog may open, and the record then returns to the pool. While
 * a retry dialog is open the record stays out of the pool, so that it can be sent again. The
 * remaining tests cover request ids, server addresses, version numbers, signing and the state of a
 * released record.
 */
#include "NetFixture.h"

#include "game/core/records/JsonRecord.h"
#include "game/core/window/NetHintUI.h"
#include "game/net/NetMessageDataPool.h"
#include "game/net/NetMessageResultData.h"
#include "game/net/NetWorkManager.h"
#include "tests/engine/text/RsaTestKey.h"

#include <vector>

namespace Game::Testing {
namespace {

using engine::testing::LoopbackReply;

class NetWorkManagerTest : public NetFixture {
protected:
    NetWorkManagerTest() {
        store.Init();
        client = NetWorkManager::Instance();
    }

    // A record for message 102 that writes what comes back.
    std::shared_ptr<NetMessageData> Record(std::string body = R"({"userName":"a"})") {
        auto record = NetMessageDataPool::Instance().Get();
        record->messageId = 102;
        record->jsonBody = std::move(body);
        // Passing false makes a new request id and also stores it, so building a record changes
        // what GetGuid(true) gives afterwards.
        record->uuid = client->GetGuid(false);
        record->onSuccess = [this](const std::string& text, bool flag) { successes.push_back(text); };
        record->onFail = [this](const std::string& text, bool flag) { failures.push_back(text); };
        return record;
    }
    // True once either callback has run. Requests that end in a dialog or are not sent at all
    // leave it false, so those tests wait for something else.
    bool Finished() const { return !successes.empty() || !failures.empty(); }
    UI::NetHintUI* Hint() {
        const auto entry = ui.FindEntry("NetHintUI");
        return entry ? dynamic_cast<UI::NetHintUI*>(entry->instance()) : nullptr;
    }

    UserDataManager store;
    NetWorkManager* client = nullptr;
    std::vector<std::string> successes;
    std::vector<std::string> failures;
};

TEST_F(NetWorkManagerTest, ASuccessHandsBackTheReplyWithTheFixedHeaders) {
    Profile().playerUserID = 321;
    Profile().playerToken = "5f0c";
    server.SetReply("/game/user/updateInfo", {200, R"({"code":0,"data":"x","message":"ok"})", {}});
    auto record = Record();
    // Copied before sending, because the record's own uuid is emptied when it goes back to the
    // pool.
    const std::string uuid = record->uuid;
    client->Send(record);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(JsonRecord::Parse<NetMessageResultData>(successes.front())->ToString(), "code:0,message:ok,data:x");

    const auto request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, R"({"userName":"a"})");
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers) names.push_back(name);
    const std::vector<std::string> fixed = {"gameid",       "userid",    "channel", "svrversion",
                                            "Content-type", "timestamp", "uuid",    "token"};
    // Keeps the fixed headers in the order in which they arrived and leaves out those the HTTP
    // client adds, so a missing, repeated or reordered header fails the comparison.
    std::vector<std::string> sent;
    for (const std::string& name : names)
        if (std::find(fixed.begin(), fixed.end(), name) != fixed.end()) sent.push_back(name);
    EXPECT_EQ(sent, fixed);
    EXPECT_EQ(request.Header("gameid"), "1084");
    EXPECT_EQ(request.Header("userid"), "321");
    EXPECT_EQ(request.Header("channel"), "2");
    EXPECT_EQ(request.Header("svrversion"), "1");
    EXPECT_EQ(request.Header("Content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.Header("uuid"), uuid);
    EXPECT_EQ(request.Header("token"), "5f0c");
    // A tick is 100 nanoseconds, so 10000 of them make one millisecond; the header carries Unix
    // time in milliseconds.
    const std::int64_t nowMs = (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10000;
    EXPECT_EQ(request.Header("timestamp"), std::to_string(nowMs));

    EXPECT_EQ(record->messageId, -1); // released to the pool
    // The pool hands out the same object again, so a sender must not go on using its record after
    // the request has ended.
    EXPECT_EQ(NetMessageDataPool::Instance().Get(), record);
}

TEST_F(NetWorkManagerTest, AnOversizedReplyFailsAndRepliesAreLoggedShortWithControlBytesEscaped) {
    // One byte over the limit is enough to turn a reply with status 200 into a failure.
    server.SetReply("/game/user/updateInfo", {200, std::string(NetWorkManager::kMaxReplyBytes + 1, 'x'), {}});
    client->Send(Record());
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_TRUE(successes.empty());
    ASSERT_EQ(failures.size(), 1u);

    // Ten bytes of JSON, a line feed, a control byte and 500 letters make the 512 bytes that the
    // log line has to name. The log shows a shortened, escaped form, while the callback gets the
    // reply unchanged.
    const std::string reply = "{\"code\":0}\n\x01" + std::string(500, 'y');
    server.SetReply("/game/user/updateInfo", {200, reply, {}});
    client->Send(Record());
    ASSERT_TRUE(StepUntil([&] { return successes.size() == 1; }));
    EXPECT_EQ(successes.front(), reply);
    bool logged = false;
    for (const auto& entry : engine.log().entries()) {
        EXPECT_LT(entry.message.size(), 300u);
        EXPECT_EQ(entry.message.find('\x01'), std::string::npos);
        // The newest matching line decides, which is the one for the second reply.
        if (entry.message.find("Recieve MessageId") != std::string::npos)
            logged = entry.message.find("{\"code\":0}\\n\\x01yyy") != std::string::npos &&
                     entry.message.find("(512 bytes)") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(NetWorkManagerTest, AnUnknownIdGoesToTheBaseAndAnEmptyBodyIsStillAPost) {
    server.SetReply("/game/", {200, "base", {}});
    auto record = Record("");
    // No path is known for this id, so GetApiByMessageId gives an empty one and the request goes
    // to the bare base address.
    record->messageId = 104;
    client->Send(record);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(successes, std::vector<std::string>{"base"});
    EXPECT_EQ(server.Requests().front().method, "POST");
    EXPECT_EQ(server.Requests().front().body, "");
    EXPECT_EQ(client->GetApiByMessageId(101), "rank/selectKey ");
    EXPECT_EQ(client->GetApiByMessageId(104), "");
}

TEST_F(NetWorkManagerTest, AnHttpErrorCallsTheFailureAndShowsTheHint) {
    server.SetReply("/game/user/updateInfo", {503, "busy", {}});
    bool hintClicked = false;
    auto record = Record();
    record->onErrorHintClick = [&] { hintClicked = true; };
    client->Send(record);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    ASSERT_EQ(failures.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix. The status code follows somewhere after it.
    EXPECT_EQ(failures.front().rfind("消息发送失败\n\n<size=20><color=#595352>", 0), 0u);
    EXPECT_NE(failures.front().find("503"), std::string::npos);
    EXPECT_EQ(record->responseCode, 503);
    ASSERT_NE(Hint(), nullptr);
    Hint()->OnOKBtnClick();
    EXPECT_TRUE(hintClicked);
}

TEST_F(NetWorkManagerTest, AFailureWithoutFailureCallbackShowsNothing) {
    server.SetReply("/game/user/updateInfo", {500, "", {}});
    auto record = Record();
    // The failure callback also decides whether the player sees anything: without it no hint
    // opens, even though the record did not switch the hint off.
    record->onFail = nullptr;
    client->Send(record);
    // There is no failure callback to wait for, so the test waits for the request to arrive and
    // then gives the client 20 frames to open a dialog.
    StepUntil([&] { return server.RequestCount() == 1; });
    engine.Step(20);
    EXPECT_EQ(Hint(), nullptr);
    EXPECT_EQ(RetryDialog(), nullptr);
}

TEST_F(NetWorkManagerTest, ATimeOutIsAFailure) {
    // The reply takes 5 seconds and the record allows 1. Finishing in under 4 shows that the
    // client gave up by itself and did not wait for the late reply.
    server.SetReply("/game/user/updateInfo", {200, "late", {}, 5.0});
    auto record = Record();
    record->timeout = 1;
    record->showErrorHint = false;
    const auto started = std::chrono::steady_clock::now();
    client->Send(record);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(Hint(), nullptr);
}

// The client does not parse the body. A broken reply with status 200 is therefore a success here,
// and the feature that asked has to cope with a parse that gives no value.
TEST_F(NetWorkManagerTest, AMalformedReplyIsHandedToTheFeatureAsItCame) {
    server.SetReply("/game/user/updateInfo", {200, "{\"code\":", {}});
    client->Send(Record());
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(successes, std::vector<std::string>{"{\"code\":"});
    EXPECT_FALSE(JsonRecord::Parse<NetMessageResultData>(successes.front()).has_value());
}

TEST_F(NetWorkManagerTest, TheRetryDialogResendsTheSameRecordUntilCancelled) {
    server.SetReply("/game/user/updateInfo", {500, "", {}});
    bool cancelled = false;
    auto record = Record();
    record->showRetryDialog = true;
    record->onRetryCancel = [&] { cancelled = true; };
    const std::string uuid = record->uuid;
    client->Send(record);
    // OK is clicked after the first and second failure, and the third leaves the dialog open for
    // the cancel below. The request count equals the round number, so each click sends exactly
    // once. StepUntil tests its condition before the first frame, so the loop relies on OK
    // removing the dialog at once.
    for (std::size_t sent = 1; sent <= 3; ++sent) {
        ASSERT_TRUE(StepUntil([&] { return RetryDialog() != nullptr; }));
        EXPECT_EQ(server.RequestCount(), sent);
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(record->messageId, 102); // still out of the pool
        if (sent < 3) RetryDialog()->OnOKBtnClick();
    }
    // The record itself is sent again and not rebuilt, so the three requests share one id.
    for (const auto& request : server.Requests()) EXPECT_EQ(request.Header("uuid"), uuid);
    RetryDialog()->OnNoBtnClick();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(record->messageId, -1);
}

TEST_F(NetWorkManagerTest, ARetriedRequestThatSucceedsCallsBack) {
    server.SetReply("/game/user/updateInfo", {500, "", {}});
    auto record = Record();
    record->showRetryDialog = true;
    client->Send(record);
    ASSERT_TRUE(StepUntil([&] { return RetryDialog() != nullptr; }));
    // The new reply has to be in place before the click that sends the record again.
    server.SetReply("/game/user/updateInfo", {200, "ok", {}});
    RetryDialog()->OnOKBtnClick();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(successes, std::vector<std::string>{"ok"});
}

TEST_F(NetWorkManagerTest, WithoutNetworkACheckedRequestIsNotSentAndShowsTheHint) {
    // This state is global; the constructor of NetFixture makes the network reachable again for
    // the next test.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    bool noNetworkClicked = false;
    auto record = Record();
    record->checkNetwork = true;
    record->onNoNetwork = [&] { noNetworkClicked = true; };
    client->Send(record);
    engine.Step(10);
    EXPECT_EQ(server.RequestCount(), 0u);
    ASSERT_NE(Hint(), nullptr);
    Hint()->OnOKBtnClick();
    EXPECT_TRUE(noNetworkClicked);
    // A request that was not sent is no failure: neither callback runs, and only the click on the
    // hint reaches the sender.
    EXPECT_FALSE(Finished());
}

TEST_F(NetWorkManagerTest, TheConnectingIndicatorClosesAfterEveryRequest) {
    // The delay keeps the request open long enough to find the indicator after one frame; an
    // immediate reply could already have closed it.
    server.SetReply("/game/user/updateInfo", {200, "ok", {}, 0.3});
    auto record = Record();
    record->showConnecting = true;
    client->Send(record);
    engine.Step();
    EXPECT_NE(ui.FindEntry("NetConnectingUI"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(ui.FindEntry("NetConnectingUI"), nullptr);
}

TEST_F(NetWorkManagerTest, RequestIdsAreStoredOnlyForNewRequests) {
    // Passing true asks for the stored id. With none stored, each call makes a new one and does
    // not keep it, so two calls differ. Only the call with false stores its id, and from then on
    // true gives that one back.
    const std::string first = client->GetGuid(true); // nothing stored yet: new each time
    EXPECT_NE(client->GetGuid(true), first);
    EXPECT_EQ(store.GetString(NetWorkManager::kGuidKey, "", true, StoreCategory::Currencies), "");
    const std::string fresh = client->GetGuid(false);
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_EQ(client->GetGuid(true), fresh);
    EXPECT_EQ(engine::PlayerPrefs::GetString("GUIDKEY"), fresh);
}

TEST_F(NetWorkManagerTest, RequestBodiesAreNotLogged) {
    server.SetReply("/game/user/updateInfo", {200, "ok", {}});
    client->Send(Record(R"({"secretBody":1})"));
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    for (const auto& entry : engine.log().entries())
        EXPECT_EQ(entry.message.find("secretBody"), std::string::npos) << entry.message;
}

TEST_F(NetWorkManagerTest, AddressesAndVersionNumbers) {
    // The fixture points the base at the loopback server; removing that override brings back the
    // built-in address. Nothing is sent in this test.
    ServerUrls::OverrideApiBaseUrl(std::nullopt);
    EXPECT_EQ(ServerUrls::GetApiBaseUrl().back(), '/');
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    const std::string mp4 = ServerUrls::GetMp4Url("a.mp4");
    EXPECT_NE(mp4.find("/PC/1.0.11/CommonRes/Mp4/a.mp4"), std::string::npos) << mp4;
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_NE(ServerUrls::GetMp4Url("a.mp4").find("/IPhone/"), std::string::npos);
    EXPECT_NE(ServerUrls::GetRemoteConfigUrl().find("/downloadFile/Android/1.0.11/AndroidConfig.json"),
              std::string::npos);
    EXPECT_NE(ServerUrls::GetPrivacyPolicyUrl().find("policy.html"), std::string::npos);
    EXPECT_EQ(NetWorkManager::GetCurrentVersionNum("1.2"), 1200);
    EXPECT_EQ(NetWorkManager::GetCurrentVersionNum("1.0.11"), 10110);
    // A text without a usable number gives 1000000, which is higher than the results for both
    // valid versions above.
    EXPECT_EQ(NetWorkManager::GetCurrentVersionNum(""), 1000000);
    EXPECT_EQ(NetWorkManager::GetCurrentVersionNum("1.x"), 1000000);
}

TEST_F(NetWorkManagerTest, SignDataGivesTheBase64SignatureOrNothing) {
    using namespace engine::crypto::testing;
    // Comparing with a stored signature works because the scheme is deterministic: the same key
    // and message give the same bytes.
    EXPECT_EQ(NetWorkManager::SignData(kPrivateKey, kMessage), kMessageSignature);
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 0);

    for (const std::string& badKey : {std::string("not base64!"), std::string("AAAA"), std::string()}) {
        // Cleared in each round, so the error must come from this key and not from the one before.
        engine.log().Clear();
        EXPECT_EQ(NetWorkManager::SignData(badKey, kMessage), std::nullopt) << badKey;
        EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Error signing data: ")) << badKey;
    }
}

TEST_F(NetWorkManagerTest, AReleasedRecordKeepsItsActionsLastFailureAndTimeOut) {
    auto record = Record();
    record->onRetryCancel = [] {};
    record->errorText = "broken";
    record->responseCode = 500;
    record->timeout = 1;
    // The flags are set to the opposite of what Release puts back, so one that it left alone would
    // show up below.
    record->showConnecting = record->showRetryDialog = record->checkNetwork = true;
    record->closeConnecting = record->callbackFlag = record->showErrorHint = false;
    NetMessageDataPool::Instance().Release(record);
    EXPECT_TRUE(record->jsonBody.empty());
    EXPECT_TRUE(record->uuid.empty());
    EXPECT_EQ(record->messageId, -1);
    EXPECT_FALSE(record->onSuccess || record->onFail);
    EXPECT_FALSE(record->showConnecting || record->showRetryDialog || record->checkNetwork);
    EXPECT_TRUE(record->closeConnecting && record->callbackFlag && record->showErrorHint);
    // Release does not touch these four. Their values from the last request are still on the
    // record afterwards, which lets a sender read the error text and response code of a failed
    // request after it has gone back to the pool.
    EXPECT_TRUE(record->onRetryCancel);
    EXPECT_EQ(record->errorText, "broken");
    EXPECT_EQ(record->responseCode, 500);
    EXPECT_EQ(record->timeout, 1);
    EXPECT_EQ(NetMessageDataPool::Instance().Get(), record);
}

} // namespace
} // namespace Game::Testing
