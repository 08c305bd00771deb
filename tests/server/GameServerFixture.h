/*
 * Runs the client modules against a real server in the same process. The constructor prepares the
 * data folder, starts the server and then points the client's URLs at it; the destructor stops the
 * server before it deletes the folder.
 */
#pragma once

#include "apps/brickyard-server/DevServer.h"
#include "apps/brickyard-server/ServerClock.h"
#include "apps/brickyard-server/ServerSettings.h"
#include "apps/brickyard-server/ServerStore.h"
#include "brickyard/ContentDir.h"
#include "tests/game/net/NetFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace Game::Testing {

// The game's modules of NetFixture talking to the development server, started in-process on a
// free port with a fresh data folder, instead of the loopback stub.
class GameServerFixture : public NetFixture {
protected:
    GameServerFixture() {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so leftovers are removed first.
        serverDir_ = std::filesystem::temp_directory_path() / ("brickyard-game-server-" + std::to_string(::getpid()));
        std::filesystem::remove_all(serverDir_);
        serverOptions.dataDir = serverDir_.string();
        serverOptions.filesDir = (serverDir_ / "files").string();
        serverOptions.messagesFile = (serverDir_ / "messages.json").string();
        serverSettings = server::ServerSettings::Load(std::string(BRICKYARD_CONTENT_DIR) + "/settings/build.json");
        devServer = std::make_unique<server::DevServer>(serverOptions, serverSettings);
        devServer->Start(0);
        // Port 0 leaves the choice to the system, so the origin can be read only after Start.
        ServerUrls::UseServerOrigin(devServer->Origin());
    }
    ~GameServerFixture() override {
        // The server goes first, since its files live in the folder deleted next. A test may
        // already have reset it.
        devServer.reset();
        std::filesystem::remove_all(serverDir_);
    }

    server::ServerOptions serverOptions;
    server::ServerSettings serverSettings;
    std::unique_ptr<server::DevServer> devServer;

private:
    std::filesystem::path serverDir_;
};

} // namespace Game::Testing
