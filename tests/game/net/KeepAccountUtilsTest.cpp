/*
 * Tests the bridge between the game and the account library: the arguments passed to init, the
 * conversion of login kinds, and the way library events become GameDataResponse values for
 * subscribers. The fixture subscribes to the login and bind delegates and collects what arrives in
 * two lists. Results are delivered while the engine steps, so a test starts an action, steps and
 * then reads the lists.
 */
#include "NetFixture.h"

#include "engine/text/Json.h"

#include <vector>

namespace Game::Testing {
namespace {

class KeepAccountUtilsTest : public NetFixture {
protected:
    KeepAccountUtilsTest() {
        KeepAccountUtils::loginDataAct.Add([this](const GameDataResponse& r) { logins.push_back(r); });
        KeepAccountUtils::BindAct.Add([this](const GameDataResponse& r) { binds.push_back(r); });
    }
    ~KeepAccountUtilsTest() override {
        // The delegates are static and their handlers hold this fixture's address, so they must be
        // cleared before it is gone, or a later test would call into a destroyed object.
        KeepAccountUtils::loginDataAct.Clear();
        KeepAccountUtils::BindAct.Clear();
    }
    std::vector<GameDataResponse> logins;
    std::vector<GameDataResponse> binds;
};

TEST_F(KeepAccountUtilsTest, LoginKindsConvertToTheLibraryNumbering) {
    // Kinds 0 and 1 both become the device login, and so does 6, which lies past the last listed
    // kind, so an unknown saved value still gives a usable login.
    const std::pair<int, LoginType> cases[] = {
        {0, LoginType::LOGIN_TYPE_DEVICE},      {1, LoginType::LOGIN_TYPE_DEVICE}, {2, LoginType::LOGIN_TYPE_FACEBOOK},
        {3, LoginType::LOGIN_TYPE_GOOGLE_PLAY}, {4, LoginType::LOGIN_TYPE_APPLE},  {5, LoginType::LOGIN_TYPE_PHONE},
        {6, LoginType::LOGIN_TYPE_DEVICE},
    };
    for (const auto& [kind, expected] : cases)
        EXPECT_EQ(KeepAccountUtils::getLastType(static_cast<AccountLoginType>(kind)), expected) << kind;
}

TEST_F(KeepAccountUtilsTest, TheInstanceIsOnePersistentObject) {
    KeepAccountUtils* bridge = KeepAccountUtils::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->gameObject()->name, "KeepAccountUtils");
    // A second request must return the same object, as a new one would split the bridge's state.
    EXPECT_EQ(KeepAccountUtils::Instance(), bridge);
}

TEST_F(KeepAccountUtilsTest, ASuccessfulLoginCarriesTheIdentityAndTheAccountData) {
    KeepAccountUtils* bridge = KeepAccountUtils::Instance();
    bridge->Init(1, ServerUrls::GameId, "device-1", 11, 7, 3, "http://x/");
    // Taken as the first recorded call and read before the engine steps, since further calls could
    // move the records that this reference points into.
    const platform::AccountCall& init = library->calls().front();
    EXPECT_EQ(init.function, "init");
    EXPECT_EQ(init.arguments[1], engine::Application::persistentDataPath());
    EXPECT_EQ(init.arguments[5], "0"); // the sixth argument is always 0
    ASSERT_TRUE(StepUntil([&] { return !logins.empty(); }));
    const GameDataResponse& login = logins.front();
    EXPECT_EQ(login.code, 0);
    EXPECT_EQ(login.message, "Login Successful!");
    EXPECT_EQ(login.gameData, "{}");
    // The data member is itself JSON text, so it needs a parse of its own. It holds exactly three
    // members with userId first, and the id is written as text and not as a number.
    const engine::Json identity = engine::ParseJson(login.data).Value();
    ASSERT_TRUE(identity.is_object());
    EXPECT_EQ(identity.size(), 3u);
    EXPECT_EQ(identity.begin().key(), "userId");
    EXPECT_EQ(identity["userId"], std::to_string(*library->loggedInUserId()));
    // The library hands out texts that must be given back; zero means that the bridge returned
    // each one it took.
    EXPECT_EQ(library->outstandingTexts(), 0u);
}

TEST_F(KeepAccountUtilsTest, IdentityTextsAreEscapedJson) {
    // The inputs hold a quote, a backslash and a line break, which would spoil the text if it were
    // joined together without escaping.
    const std::string text = KeepAccountUtils::IdentityText("12", "sc\"ene", "to\\ken\n");
    const engine::Json identity = engine::ParseJson(text).Value();
    EXPECT_EQ(identity["sceneId"], "sc\"ene");
    EXPECT_EQ(identity["token"], "to\\ken\n");
    EXPECT_EQ(text.find(' '), std::string::npos);
}

TEST_F(KeepAccountUtilsTest, AFailedLoginBecomesLoginFailedWithoutData) {
    // The failure is scripted before Init. Its code 7 reaches the subscriber unchanged, but the
    // library's own message gives way to the fixed "Login Failed!".
    library->script().Fail("init", 7, "server down");
    KeepAccountUtils::Instance()->Init(1, ServerUrls::GameId, "device-1", 11, 0, 3, "http://x/");
    ASSERT_TRUE(StepUntil([&] { return !logins.empty(); }));
    EXPECT_EQ(logins.front().code, 7);
    EXPECT_EQ(logins.front().message, "Login Failed!");
    EXPECT_EQ(logins.front().data, "");
}

TEST_F(KeepAccountUtilsTest, EventsReachTheirSubscribersAndEmptyPollsChangeNothing) {
    KeepAccountUtils* bridge = KeepAccountUtils::Instance();
    // Nothing is queued yet, so this poll must return without calling a subscriber.
    bridge->PollEvent();
    library->RaiseEvent(5, 0, "dropped");
    library->RaiseEvent(13, 4, "bound");
    // The steps poll on their own, without Init having been called. Event 13 goes to the bind list
    // with its code 4, while event 5 reaches neither list but is still taken off the queue.
    engine.Step(3);
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds.front().code, 4);
    EXPECT_EQ(binds.front().eventId, 13);
    EXPECT_TRUE(logins.empty());
    EXPECT_EQ(library->pendingEvents(), 0u);
}

TEST_F(KeepAccountUtilsTest, TheDeviceIdIsNotLogged) {
    KeepAccountUtils::Instance()->Init(1, ServerUrls::GameId, "secret-device-id", 11, 0, 3, "http://x/");
    // Looks through the complete log and not just the bridge's own lines, so the id may not appear
    // as part of a longer message either.
    for (const auto& entry : engine.log().entries())
        EXPECT_EQ(entry.message.find("secret-device-id"), std::string::npos) << entry.message;
}

} // namespace
} // namespace Game::Testing
