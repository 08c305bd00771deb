#pragma once

#include "apps/brickyard-server/DevServer.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerOptions.h"
#include "apps/brickyard-server/ServerSettings.h"
#include "brickyard/ContentDir.h"
#include "engine/text/Json.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace server::testing {

// A logged-in user as the server issued it.
struct TestUser {
    std::int64_t userId = 0;
    std::string token;
};

// The development server started in-process on a free port with a fresh data folder, a fixed
// clock (2024-03-04 10:00:00 UTC unless a test moves it) and a client to talk to it.
class ServerFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kStartMillis = 1709546400000; // 2024-03-04 10:00:00 UTC, a Monday

    ServerFixture() {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("brickyard-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(dataDir_);
        options.dataDir = dataDir_.string();
        options.filesDir = (dataDir_ / "files").string();
        options.messagesFile = (dataDir_ / "messages.json").string();
        std::filesystem::create_directories(dataDir_);
    }
    ~ServerFixture() override {
        StopServer();
        std::filesystem::remove_all(dataDir_);
    }

    void SetUp() override { StartServer(); }

    void StartServer() {
        settings = ServerSettings::Load(std::string(BRICKYARD_CONTENT_DIR) + "/settings/build.json");
        server = std::make_unique<DevServer>(options, settings);
        server->clock().SetSource([this] { return nowMillis; });
        port = server->Start(0);
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
    void StopServer() {
        client.reset();
        server.reset();
    }
    void RestartServer() {
        StopServer();
        StartServer();
    }

    std::string Api(const std::string& path) const { return settings.apiPrefix + path; }

    // Logs in as the device that owns the identity: the secret its first login got goes along.
    TestUser Login(const std::string& socialId, int kind = 1) {
        const engine::Json data = Body(LoginReply(socialId, kind))["data"];
        EXPECT_TRUE(data.is_object());
        if (data.contains("deviceSecret")) secrets_[{kind, socialId}] = data["deviceSecret"].get<std::string>();
        return TestUser{data["userId"].get<std::int64_t>(), data["token"].get<std::string>()};
    }
    // The login's answer; the device secret as given, or the one the identity got when none is given.
    httplib::Result LoginReply(const std::string& socialId, int kind = 1, std::optional<std::string> secret = {}) {
        httplib::Headers headers{{"gameid", "1084"}};
        const auto kept = secrets_.find({kind, socialId});
        if (!secret && kept != secrets_.end()) secret = kept->second;
        if (secret) headers.emplace("devicesecret", *secret);
        return client->Post(Api("user/scoialLogin"), headers,
                            engine::WriteJson(engine::Json{{"regType", kind}, {"socialId", socialId}}),
                            "application/json");
    }

    // The fixed headers of the game client for a user.
    static httplib::Headers Headers(const TestUser& user) {
        return {{"gameid", "1084"},
                {"userid", std::to_string(user.userId)},
                {"channel", "2"},
                {"svrversion", "1"},
                {"timestamp", "1709546400000"},
                {"uuid", "0b6c3c1e-0000-4000-8000-000000000001"},
                {"token", user.token}};
    }

    httplib::Result Message(const std::string& path, const TestUser& user, const engine::Json& body) {
        return client->Post(Api(path), Headers(user), engine::WriteJson(body), "application/json; charset=utf-8");
    }

    static engine::Json Body(const httplib::Result& reply) {
        if (!reply) return engine::Json();
        engine::Result<engine::Json> parsed = engine::ParseJson(reply->body);
        return parsed ? parsed.Value() : engine::Json();
    }

    ServerOptions options;
    ServerSettings settings;
    std::unique_ptr<DevServer> server;
    std::unique_ptr<httplib::Client> client;
    std::map<std::pair<int, std::string>, std::string> secrets_;
    int port = 0;
    std::int64_t nowMillis = kStartMillis;

private:
    static inline int counter_ = 0;
    std::filesystem::path dataDir_;
};

} // namespace server::testing
