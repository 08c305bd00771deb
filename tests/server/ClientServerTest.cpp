#include "tests/server/GameServerFixture.h"

#include "game/net/ServerTimeMgr.h"

namespace Game::Testing {
namespace {

class ClientServerTest : public GameServerFixture {
protected:
    UserDataManager store;
};

TEST_F(ClientServerTest, TheDeviceLoginTakesItsIdAndTokenFromTheServer) {
    LogIn(store);
    const std::optional<std::int64_t> account =
        devServer->store().FindAccount(1, UserDataManager::DeviceUniqueIdentifier());
    ASSERT_TRUE(account);
    EXPECT_EQ(Profile().playerUserID, *account);
    EXPECT_EQ(*library->loggedInUserId(), *account);
    EXPECT_EQ(Profile().playerToken.size(), 32u);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "logged in at the game server as user"));
}

TEST_F(ClientServerTest, TheLoggedInPlayersProfileUploadIsAccepted) {
    LogIn(store);
    player.SetPlayerName("Brick Fan");
    const std::int64_t userId = Profile().playerUserID;
    ASSERT_TRUE(StepUntil([&] { return devServer->store().Profile(userId).has_value(); }));
    EXPECT_NE(devServer->store().Profile(userId)->find("\"name\":\"Brick Fan\""), std::string::npos);
}

TEST_F(ClientServerTest, AnotherPlayersTokenDoesNotChangeTheProfile) {
    LogIn(store);
    const std::int64_t userId = Profile().playerUserID;
    Profile().playerToken = "0123456789abcdef0123456789abcdef";
    player.SetPlayerName("Mallory");
    ASSERT_TRUE(StepUntil([&] { return engine.log().Contains(engine::LogType::Log, "[NetWork] Error"); }));
    EXPECT_FALSE(devServer->store().Profile(userId).has_value());
}

TEST_F(ClientServerTest, WithoutTheServerTheLoginIsMadeOnTheDevice) {
    const std::string origin = devServer->Origin();
    devServer.reset();
    ServerUrls::UseServerOrigin(origin);
    LogIn(store);
    EXPECT_EQ(Profile().playerUserID, *library->loggedInUserId());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "logging in on this device"));
}

TEST_F(ClientServerTest, ALoginMadeOnTheDeviceMovesToTheServersIdWithItsData) {
    const std::string origin = devServer->Origin();
    const std::string deviceId = UserDataManager::DeviceUniqueIdentifier();
    std::optional<std::int64_t> localId;
    {
        platform::AccountStore accounts(engine::Application::persistentDataPath());
        localId = accounts.CreateAccount(1, deviceId);
        accounts.PutValue(*localId, "0_COIN", "77");
        for (int i = 0; i < 3; ++i) devServer->store().FindOrCreateAccount(1, "other-" + std::to_string(i));
    }
    LogIn(store);
    EXPECT_NE(Profile().playerUserID, *localId);
    EXPECT_EQ(Profile().playerUserID, *devServer->store().FindAccount(1, deviceId));
    EXPECT_EQ(store.GetString("COIN", "", false, StoreCategory::Currencies), "77");
}

} // namespace
} // namespace Game::Testing
