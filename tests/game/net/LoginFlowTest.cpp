/*
 * Runs the store's login, first-run upload and social query against a loopback server and the
 * local account library. Some tests start a login and step frames until the store is synced;
 * others hand a prepared reply straight to OnLoginData, so one payload can be judged without the
 * library. The upload tests enter through InitUserData, which fills the map, starts the login and
 * posts the enciphered map once the login has supplied the identity. A server reply has to be set
 * before the call that triggers its request. Results are read from the store, the shared profile,
 * the preferences and the retry dialog.
 */
#include "NetFixture.h"

#include "engine/text/Json.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/core/cipher/DesTextCipher.h"
#include "game/shop/GiftPackMgr.h"
#include "game/tasks/CheckInModule.h"

namespace Game::Testing {
namespace {

using engine::testing::LoopbackReply;

class LoginFlowTest : public NetFixture {
protected:
    LoginFlowTest() {
        store.Init();
        // UserDataReady belongs to the class and outlives this fixture, while the handler captures
        // this, so the destructor has to remove it by its id. Only a true value is counted, so a
        // failed login leaves the count at 0.
        readyId = UserDataManager::UserDataReady.Add([this](bool ready) { readyCount += ready ? 1 : 0; });
    }
    ~LoginFlowTest() override { UserDataManager::UserDataReady.Remove(readyId); }

    // Builds a login reply for user 41. The identity goes into data and the account map, as JSON
    // text, into gameData, so a test can spoil one and leave the other valid.
    static GameDataResponse LoginResult(std::string gameData) {
        GameDataResponse result;
        result.data = KeepAccountUtils::IdentityText("41", "scene", "tok");
        result.gameData = std::move(gameData);
        return result;
    }
    // The first-run uploads the server received (the login's modules send other requests too).
    std::vector<engine::testing::LoopbackRequest> Uploads() const {
        std::vector<engine::testing::LoopbackRequest> uploads;
        for (const auto& request : server.Requests())
            if (request.path == "/game/api/initUserData") uploads.push_back(request);
        return uploads;
    }
    std::size_t UploadCount() const { return Uploads().size(); }
    // A login shows up among the recorded library calls as "init". This tells that one was begun,
    // not that it succeeded.
    bool LoginStarted() const {
        return std::any_of(library->calls().begin(), library->calls().end(),
                           [](const platform::AccountCall& call) { return call.function == "init"; });
    }

    UserDataManager store;
    engine::Event<bool>::HandlerId readyId = 0;
    int readyCount = 0;
};

TEST_F(LoginFlowTest, AFreshAccountStartsAFirstRunInSyncedModeWithTheIdentityApplied) {
    store.pendingLoginType = AccountLoginType::Phone;
    store.Login();
    ASSERT_TRUE(StepUntil([&] { return store.isSynced; }));
    EXPECT_TRUE(store.isFirstRun);
    EXPECT_EQ(store.userData->Count(), 1u); // only the profile with its identity
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(Profile().playerUserID, *library->loggedInUserId());
    EXPECT_EQ(Profile().playerToken.size(), 32u);
    EXPECT_TRUE(store.userData->Contains("5_playerInfo")); // the profile was stored
    EXPECT_EQ(store.GetLastLoginType(), AccountLoginType::Phone);
    EXPECT_EQ(store.pendingLoginType, AccountLoginType::None);
    EXPECT_EQ(library->calls().front().arguments[0], "1"); // device login kind, unconverted
}

TEST_F(LoginFlowTest, ADeviceLoginWritesNoneAsTheLastLoginType) {
    // Another type is stored first, so the "0" read below proves that the login overwrote it.
    store.SetLastLoginType(AccountLoginType::GooglePlay);
    store.Login();
    ASSERT_TRUE(StepUntil([&] { return store.isSynced; }));
    EXPECT_EQ(engine::PlayerPrefs::GetString("lastLoginType"), "0");
}

TEST_F(LoginFlowTest, AccountDataWithMembersLoadsTheMapWithoutAFirstRun) {
    // The number before the underscore is the store category: "0_coins" is read back as coins in
    // Currencies, "9_PartStart" as PartStart in Statistics. The string "5" comes back as the
    // integer 5.
    store.OnLoginData(LoginResult(R"({"0_coins":"5","9_PartStart":"3"})"));
    EXPECT_TRUE(store.isSynced);
    EXPECT_FALSE(store.isFirstRun);
    EXPECT_EQ(store.GetInt("coins", 0, false, StoreCategory::Currencies), 5);
    EXPECT_EQ(store.GetStatInt(StatKey::PartStart, 0, false, StoreCategory::Statistics), 3);
    EXPECT_EQ(Profile().playerUserID, 41);
}

TEST_F(LoginFlowTest, AFailedLoginShowsTheRetryAndASuccessfulRetryHidesIt) {
    // The scripted failure is used up by the first init, so the one made by the retry goes
    // through.
    library->script().Fail("init", 3, "offline");
    store.Login();
    ASSERT_TRUE(StepUntil([&] { return RetryDialog() != nullptr; }));
    EXPECT_TRUE(store.isLoginErrorShown);
    EXPECT_FALSE(store.isSynced);
    EXPECT_EQ(readyCount, 0);
    RetryDialog()->OnOKBtnClick();
    ASSERT_TRUE(StepUntil([&] { return store.isSynced; }));
    engine.Step();
    EXPECT_EQ(RetryDialog(), nullptr);
    EXPECT_FALSE(store.isLoginErrorShown);
}

TEST_F(LoginFlowTest, AccountDataThatIsNoJsonObjectGoesToTheRetryInsteadOfAnEmptyPlayer) {
    // The first three payloads are valid JSON but not objects, the last does not parse. Taken for
    // an empty map, they would make an existing account look like a new player.
    for (const char* payload : {"[1,2]", "17", "\"text\"", "{broken"}) {
        // Cleared in each round, otherwise the flag raised by the previous payload would satisfy
        // the check below.
        UserDataManager::Instance()->isLoginErrorShown = false;
        store.OnLoginData(LoginResult(payload));
        EXPECT_FALSE(store.isSynced) << payload;
        EXPECT_FALSE(store.isFirstRun) << payload;
        EXPECT_TRUE(store.isLoginErrorShown) << payload;
        EXPECT_EQ(readyCount, 0) << payload;
        EXPECT_NE(RetryDialog(), nullptr) << payload;
    }
}

TEST_F(LoginFlowTest, AnEmptyIdentityIsALoginFailure) {
    // The account map is valid here, so only the missing identity can make the login fail.
    GameDataResponse result = LoginResult("{}");
    result.data.clear();
    store.OnLoginData(result);
    EXPECT_FALSE(store.isSynced);
    EXPECT_NE(RetryDialog(), nullptr);
}

TEST_F(LoginFlowTest, AnIdentityWithoutUserIdKeepsTheProfile) {
    Profile().playerUserID = 9;
    Profile().playerToken = "old";
    GameDataResponse result = LoginResult("{}");
    // The identity is applied as a whole or not at all: without a userId the new token is dropped
    // too, because it would not belong to user 9. The login itself still counts as synced.
    result.data = R"({"token":"new"})";
    store.OnLoginData(result);
    EXPECT_TRUE(store.isSynced);
    EXPECT_EQ(Profile().playerUserID, 9);
    EXPECT_EQ(Profile().playerToken, "old");
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "[UserDataManager] id Not Exist"));
}

// Starts with the identity of an old save, user 77, so that a test can tell whether an upload used
// it or the one from the login.
class FirstRunUploadTest : public LoginFlowTest {
protected:
    FirstRunUploadTest() {
        Profile().playerUserID = 77;
        Profile().playerToken = "tok-secret";
    }
    // The uploaded account map.
    engine::Json Uploaded(std::size_t index) const {
        // Undoes the upload in reverse order: base64 and cipher first, then the JSON. at() throws
        // if the upload has not arrived, so wait for it before calling this.
        return engine::ParseJson(DesTextCipher::DecryptFromBase64(Uploads().at(index).body).Value()).Value();
    }
    void Reply(LoopbackReply reply) { server.SetReply("/game/api/initUserData", std::move(reply)); }
};

TEST_F(FirstRunUploadTest, TheFillUploadsTheEncipheredMapWithTheFixedHeaders) {
    Reply({200, R"({"code":0,"message":"ok"})", {}});
    store.InitUserData();
    // The fill is finished when InitUserData returns; the login and the upload go on during later
    // frames.
    EXPECT_FALSE(store.isInitialFill);
    EXPECT_TRUE(LoginStarted()); // the login does not wait for the server
    ASSERT_TRUE(StepUntil([&] { return store.IsUserDataInitialized(); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InitUserDataFlag"), 1);
    EXPECT_TRUE(store.IsUserDataInitialized());

    const engine::testing::LoopbackRequest request = Uploads().front();
    EXPECT_EQ(request.method, "POST");
    const std::vector<std::string> names = {"gameid", "userid", "token", "deviceId", "Content-Type", "Accept"};
    std::vector<std::string> sent;
    // The HTTP client may add headers of its own, so only the listed names are kept. As they stay
    // in the order of arrival, the comparison covers presence, order and duplicates at once.
    for (const auto& [name, value] : request.headers)
        if (std::find(names.begin(), names.end(), name) != names.end()) sent.push_back(name);
    EXPECT_EQ(sent, names);
    EXPECT_EQ(request.Header("gameid"), "1084");
    // The upload waits for the login: the account's id and token, not those of the old save.
    EXPECT_EQ(request.Header("userid"), std::to_string(Profile().playerUserID));
    EXPECT_NE(request.Header("userid"), "77");
    EXPECT_EQ(request.Header("token"), Profile().playerToken);
    EXPECT_NE(request.Header("token"), "tok-secret");
    EXPECT_EQ(request.Header("deviceId"), UserDataManager::DeviceUniqueIdentifier());
    const engine::Json uploaded = Uploaded(0);
    EXPECT_NE(engine::FindMember(uploaded, "5_playerInfo"), nullptr); // the player model
    EXPECT_NE(engine::FindMember(uploaded, "9_PartStart"), nullptr);  // the statistics counters
    EXPECT_EQ(engine::PlayerPrefs::HasKey("playerInfo"), false);      // the fill wrote the map only

    // Neither the token, the enciphered body nor the device id may appear in a log line. An empty
    // value would be found at position 0 and fail the check as well.
    for (const auto& entry : engine.log().entries()) {
        EXPECT_EQ(entry.message.find(request.Header("token")), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(request.body), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(request.Header("deviceId")), std::string::npos) << entry.message;
    }
}

TEST_F(FirstRunUploadTest, TheFeatureModulesMoveTheirKeysInOrder) {
    CheckInModule checkIn;
    GiftPackMgr giftPacks;
    DailyAdSetMgr dailyAds;
    AdsConditionMgr adConditions;
    Reply({200, R"({"code":0})", {}});
    store.InitUserData();
    // Other recorded calls are filtered out, so the test fixes the order of these four moves
    // relative to each other and not what runs between them.
    std::vector<std::string> moves;
    for (const std::string& call : CallLog::calls())
        if (call.find("Resave") != std::string::npos || call.find("Sync") != std::string::npos ||
            call.find("Move") != std::string::npos)
            moves.push_back(call);
    EXPECT_EQ(moves, (std::vector<std::string>{"CheckInModule.MoveLocalKeys", "GiftPackMgr.ResaveKeys",
                                               "DailyAdSetMgr.SyncUserData", "AdsConditionMgr.MoveAdChoiceKeys"}));
}

// Code 63 sets the initialised flag just as 0 does, while code 5 in the refused reply further down
// leads to the retry.
TEST_F(FirstRunUploadTest, CodeSixtyThreeCountsAsAccepted) {
    Reply({200, R"({"code":63})", {}});
    store.InitUserData();
    ASSERT_TRUE(StepUntil([&] { return store.IsUserDataInitialized(); }));
}

TEST_F(FirstRunUploadTest, AnInitialisedInstallUploadsNothing) {
    engine::PlayerPrefs::SetInt("InitUserDataFlag", 1);
    store.InitUserData();
    // Nothing signals that a request was not made, so a fixed number of frames gives a wrong
    // upload time to show up. The flag also stops the fill, which is why the map has no profile.
    engine.Step(30);
    EXPECT_EQ(UploadCount(), 0u);
    EXPECT_FALSE(store.userData->Contains("5_playerInfo"));
}

// Each parameter is a reply that must not count as acceptance. The one with HTTP status 500 and
// code 0 shows that a good body does not make up for a bad status.
class FailedUploadTest : public FirstRunUploadTest, public ::testing::WithParamInterface<LoopbackReply> {};

TEST_P(FailedUploadTest, OffersTheRetryWhichUploadsTheSameMapAgain) {
    Reply(GetParam());
    store.InitUserData();
    ASSERT_TRUE(StepUntil([&] { return RetryDialog() != nullptr; }));
    EXPECT_FALSE(store.IsUserDataInitialized());
    EXPECT_TRUE(LoginStarted()); // the imported player is played and stored meanwhile

    // The reply is exchanged before the click, since the click sends the map again. The count of 2
    // below is the refused upload plus this one, so nothing was resent without the player.
    Reply({200, R"({"code":0})", {}});
    RetryDialog()->OnOKBtnClick();
    ASSERT_TRUE(StepUntil([&] { return store.IsUserDataInitialized(); }));
    EXPECT_EQ(UploadCount(), 2u);
    EXPECT_NE(engine::FindMember(Uploaded(1), "5_playerInfo"), nullptr); // the account map as it is now
}

// Refused, empty, not JSON, broken JSON, HTTP error.
INSTANTIATE_TEST_SUITE_P(Replies, FailedUploadTest,
                         ::testing::Values(LoopbackReply{200, R"({"code":5,"message":"no"})", {}},
                                           LoopbackReply{200, "", {}}, LoopbackReply{200, "no json at all", {}},
                                           LoopbackReply{200, R"({"code": oops)", {}},
                                           LoopbackReply{500, R"({"code":0})", {}}));

TEST_F(FirstRunUploadTest, ATimedOutUploadOffersTheRetry) {
    // The last field holds the reply back for 20 seconds. That reply would be an acceptance, so
    // the dialog can only come from the upload giving up earlier. The wait is raised to 25 seconds
    // because the default of 10 may end before that.
    Reply({200, R"({"code":0})", {}, 20.0});
    store.InitUserData();
    ASSERT_TRUE(StepUntil([&] { return RetryDialog() != nullptr; }, 25.0));
    EXPECT_FALSE(store.IsUserDataInitialized());
}

TEST_F(LoginFlowTest, TheSocialQuerySendsItsRequestAndOpensTheDataChoice) {
    server.SetReply("/game/fenbrask/user/getSocialUserData",
                    {200, R"({"code":0,"data":{"userId":"55","nickName":"Bo","lv":3}})", {}});
    // With this flag set, SocialLogin first asks the server about the social account and starts no
    // login, as the player has to choose between two sets of data. Opening the choice clears the
    // flag, which the wait below relies on. FaceBook travels as socialType 2.
    store.checkSocialData = true;
    store.SocialLogin(AccountLoginType::FaceBook, "fb-1", "info");
    ASSERT_TRUE(StepUntil([&] { return !store.checkSocialData; }));
    EXPECT_EQ(server.Requests().front().body, R"({"socialType":2,"socialId":"fb-1"})");
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "ShowUserDataChoiceUi socialData = 55"));
    EXPECT_EQ(store.GetSocialId(), "fb-1");
    EXPECT_EQ(store.GetSocialInfo(), "info");
    EXPECT_FALSE(LoginStarted());
}

TEST_F(LoginFlowTest, AMalformedSocialReplyChangesNothing) {
    server.SetReply("/game/fenbrask/user/getSocialUserData", {200, "{\"code\":0,", {}});
    store.checkSocialData = true;
    store.RequestSocialUserData(AccountLoginType::FaceBook, "fb-1");
    // A broken reply changes no state that could be waited for, so the log line of its arrival
    // marks the moment to check.
    ASSERT_TRUE(StepUntil([&] { return engine.log().Contains(engine::LogType::Log, "CallBack_Success content:"); }));
    EXPECT_TRUE(store.checkSocialData);
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Log, "ShowUserDataChoiceUi"));
}

} // namespace
} // namespace Game::Testing
