#include "tests/server/ServerFixture.h"

#include "engine/text/Base64.h"
#include "engine/text/Crypto.h"

namespace server::testing {
namespace {

using AccountServiceTest = ServerFixture;

std::string Encipher(const ServerSettings& settings, const std::string& text) {
    auto cipher = engine::crypto::DesCbcEncrypt(engine::crypto::AsBytes(settings.desKey),
                                                engine::crypto::AsBytes(settings.desIv), engine::crypto::AsBytes(text));
    return engine::crypto::Base64Encode(cipher.Value());
}

httplib::Headers UploadHeaders(const TestUser& user) {
    return {
        {"gameid", "1084"}, {"userid", std::to_string(user.userId)}, {"token", user.token}, {"deviceId", "device-a"}};
}

TEST_F(AccountServiceTest, ALoginKeepsTheAccountOfItsIdentityAndReplacesTheToken) {
    const TestUser first = Login("device-a");
    const TestUser again = Login("device-a");
    const TestUser other = Login("device-a", 2);
    EXPECT_GT(first.userId, 0);
    EXPECT_EQ(again.userId, first.userId);
    EXPECT_NE(other.userId, first.userId);
    EXPECT_EQ(first.token.size(), 32u);
    EXPECT_NE(again.token, first.token);

    EXPECT_EQ(Message("user/resetUserData", first, engine::Json::object())->status, 401);
    EXPECT_EQ(Message("user/resetUserData", again, engine::Json::object())->status, 200);
}

TEST_F(AccountServiceTest, TheLoginTellsWhetherTheAccountExisted) {
    auto login = [this](const std::string& secret) {
        return Body(client->Post(Api("user/scoialLogin"), {{"gameid", "1084"}, {"devicesecret", secret}},
                                 R"({"regType":3,"socialId":"g-1","name":"Ann","icon":4})",
                                 "application/json"))["data"];
    };
    const engine::Json first = login("");
    EXPECT_EQ(first["oldUserFlag"], 0);
    EXPECT_EQ(first["name"], "Ann");
    EXPECT_EQ(first["head_id"], 4);
    EXPECT_EQ(first["id"], first["userId"]);
    const engine::Json again = login(first["deviceSecret"].get<std::string>());
    EXPECT_EQ(again["oldUserFlag"], 1);
    EXPECT_FALSE(again.contains("deviceSecret")); // the secret is given once
}

TEST_F(AccountServiceTest, ASocialIdAloneNeitherLogsInNorRevokesTheOwnersToken) {
    const TestUser owner = Login("device-a");
    for (const char* secret : {"", "0123456789abcdef0123456789abcdef0123456789abcdef"}) {
        SCOPED_TRACE(secret);
        const engine::Json reply = Body(LoginReply("device-a", 1, std::string(secret)));
        EXPECT_EQ(reply["code"], 401);
        EXPECT_FALSE(reply["data"].contains("token"));
    }
    EXPECT_EQ(Message("user/resetUserData", owner, engine::Json::object())->status, 200); // still logged in
    EXPECT_EQ(Login("device-a").userId, owner.userId); // the owner's device logs in as before
}

TEST_F(AccountServiceTest, LoginsPastTheRateAreRefusedUntilTheClockMovesOn) {
    int taken = 0;
    for (int i = 0; i < 80; ++i)
        if (Body(LoginReply("device-" + std::to_string(i)))["code"] == 0) ++taken;
    EXPECT_EQ(taken, 60); // the burst; the server clock stands still
    EXPECT_EQ(Body(LoginReply("device-late"))["code"], 429);
    nowMillis += 1000; // ten more logins' worth
    taken = 0;
    for (int i = 0; i < 12; ++i)
        if (Body(LoginReply("device-later-" + std::to_string(i)))["code"] == 0) ++taken;
    EXPECT_EQ(taken, 10);
}

TEST_F(AccountServiceTest, ALoginWithoutIdentityIsRefused) {
    auto reply = client->Post(Api("user/scoialLogin"), {{"gameid", "1084"}}, R"({"regType":1})", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(Body(reply)["code"], 5);
}

TEST_F(AccountServiceTest, TheTokenIsNotStoredInTheClear) {
    const TestUser user = Login("device-a");
    StopServer();
    std::ifstream file(options.dataDir + "/server.sqlite", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(user.token), std::string::npos);
    StartServer();
}

TEST_F(AccountServiceTest, TheFirstUploadIsKeptAndALaterOneAnswers63UntilAReset) {
    const TestUser user = Login("device-a");
    const std::string body = Encipher(settings, R"({"0_COIN":"120","9_PartStart":"3"})");
    auto upload = [&] {
        return Body(client->Post(Api("api/initUserData"), UploadHeaders(user), body, "application/json"));
    };
    EXPECT_EQ(upload()["code"], 0);
    EXPECT_EQ(upload()["code"], 63);
    EXPECT_EQ(Body(Message("user/resetUserData", user, engine::Json{{"token", user.token}}))["code"], 0);
    EXPECT_EQ(upload()["code"], 0);
}

TEST_F(AccountServiceTest, AnUploadThatIsNotEncipheredUserDataIsRefused) {
    const TestUser user = Login("device-a");
    for (const std::string& body :
         {std::string("not base64!"), Encipher(settings, "[1]"), Encipher(settings, "{\"a\":")}) {
        auto reply = client->Post(Api("api/initUserData"), UploadHeaders(user), body, "application/json");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400) << body;
    }
    const std::string good = Encipher(settings, R"({"0_COIN":"1"})");
    EXPECT_EQ(Body(client->Post(Api("api/initUserData"), UploadHeaders(user), good, "application/json"))["code"], 0);
}

TEST_F(AccountServiceTest, AnUploadForAnotherUserIsRefused) {
    const TestUser user = Login("device-a");
    const TestUser other = Login("device-b");
    httplib::Headers headers = UploadHeaders(user);
    headers.erase("userid");
    headers.emplace("userid", std::to_string(other.userId));
    auto reply = client->Post(Api("api/initUserData"), headers, Encipher(settings, "{}"), "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 401);
    EXPECT_EQ(Body(client->Post(Api("api/initUserData"), UploadHeaders(other), Encipher(settings, "{}"),
                                "application/json"))["code"],
              0);
}

TEST_F(AccountServiceTest, TheProfileUploadIsShownToTheSocialQueryAndSurvivesARestart) {
    const TestUser user = Login("device-a");
    ASSERT_EQ(Body(Message("rank/addRank", user, engine::Json{{"like", 12}, {"levelId", 1001}}))["code"], 0);
    engine::Json change{
        {"userName", "Brick Fan"},
        {"icon", 3},
        {"frame", 4},
        {"background", 5},
        {"rankData",
         {{"userId", 999}, {"level", 12}, {"allLike", 40}, {"getSet", 6}, {"finishSet", 2}, {"finishTheme", 1}}}};
    const engine::Json reply = Body(Message("user/updateInfo", user, change));
    EXPECT_EQ(reply["code"], 0);
    EXPECT_EQ(engine::WriteJson(reply["data"]), R"({"userName":"Brick Fan","icon":3,"frame":4,"background":5})");

    RestartServer();
    const TestUser asker = Login("device-b");
    const engine::Json social = Body(Message("fenbrask/user/getSocialUserData", asker,
                                             engine::Json{{"socialType", 1}, {"socialId", "device-a"}}))["data"];
    EXPECT_EQ(social["userId"], std::to_string(user.userId));
    EXPECT_EQ(social["nickName"], "Brick Fan");
    EXPECT_EQ(social["playerIcon"], 3);
    EXPECT_EQ(social["playerBanner"], 4);
    EXPECT_EQ(social["playerBackground"], 5);
    EXPECT_EQ(social["lv"], 12);
    EXPECT_EQ(social["totalLikeCount"], 12); // the likes the server counted, not the 40 declared
    EXPECT_EQ(social["getSetCount"], 6);
    EXPECT_EQ(social["completeSetCount"], 2);
    EXPECT_EQ(social["completeThemeCount"], 1);
    EXPECT_EQ(social["updateTimeStamp"], "2024-03-04T10:00:00.000+00:00");
}

TEST_F(AccountServiceTest, TheSocialQueryOfAnUnknownIdentityAnswersUserZero) {
    const TestUser asker = Login("device-b");
    const engine::Json reply = Body(
        Message("fenbrask/user/getSocialUserData", asker, engine::Json{{"socialType", 2}, {"socialId", "nobody"}}));
    EXPECT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["userId"], "0");
}

} // namespace
} // namespace server::testing
