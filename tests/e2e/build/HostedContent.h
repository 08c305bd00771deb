#pragma once

#include "apps/brickyard-server/DevServer.h"
#include "apps/brickyard-server/ServerOptions.h"
#include "apps/brickyard-server/ServerSettings.h"
#include "brickyard/ContentDir.h"
#include "engine/core/Resources.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/PackageBuilder.h"
#include "game/core/boot/SceneFiles.h"
#include "game/net/ServerUrls.h"
#include "game/tables/TableMgr.h"
#include "game/tools/ToolModules.h"

#include <memory>
#include <string>

namespace Game::Testing {

// What ./run plays by default: the content packed into asset packages under `folder`, served with
// the game API by the development server on a free port of its own, and the game's hot update on
// in host mode with every address at that server. Put back as it was when destroyed.
class HostedContent {
public:
    explicit HostedContent(const std::string& folder) {
        // As `brickyard-tools pack` does.
        ToolModules::Boot();
        if (ToolModules::LoadTables()) {
            PackageBuilder builder(*TableMgr::Instance());
            SceneFiles::Pack(builder);
            packages_ = builder.Build(engine::Resources::contentDirectory() + "/Resources", folder + "/packages");
        }
        ToolModules::Shutdown();
        server::ServerOptions options;
        options.dataDir = folder + "/server";
        options.filesDir = folder + "/server/files";
        options.messagesFile = folder + "/server/messages.json";
        options.packagesDir = folder + "/packages";
        server_ = std::make_unique<server::DevServer>(
            options, server::ServerSettings::Load(std::string(BRICKYARD_CONTENT_DIR) + "/settings/build.json"));
        server_->Start(0);
    }
    ~HostedContent() {
        HotUpdateConfig::OverrideDownloadFileUrl(std::nullopt);
        HotUpdateConfig::hotUpdate = false;
        HotUpdateConfig::playMode = engine::PackagePlayMode::Host;
        server_.reset();
    }
    HostedContent(const HostedContent&) = delete;
    HostedContent& operator=(const HostedContent&) = delete;

    // The number of packages packed; below 1 when packing failed.
    int packages() const { return packages_; }
    // Points the game's API, time and download addresses at the server and turns hot update on;
    // before the boot, which takes the addresses as they stand (as the game does with --server).
    void Use() const {
        const std::string origin = server_->Origin();
        ServerUrls::UseServerOrigin(origin);
        HotUpdateConfig::OverrideDownloadFileUrl(origin + "/downloadFile");
        HotUpdateConfig::hotUpdate = true;
        HotUpdateConfig::playMode = engine::PackagePlayMode::Host;
    }

private:
    int packages_ = 0;
    std::unique_ptr<server::DevServer> server_;
};

} // namespace Game::Testing
