#pragma once

#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/content/HotUpdateConfig.h"
#include "game/core/boot/GameScenes.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerUrls.h"
#include "game/ui/MainUI.h"

namespace BenchHome {

// Boots the game without servers and steps until the main screen is open.
inline bool BootToHome(engine::testing::TestEngine& engine) {
    Game::ServerUrls::OverrideApiBaseUrl("");
    Game::ServerUrls::OverrideTimeZoneApiUrl("");
    Game::HotUpdateConfig::hotUpdate = false;
    Game::GameScenes::RegisterAll();
    engine::SceneManager::LoadSceneAsync(Game::GameScenes::kBootScene);
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step();
        if (Game::UIMgr::Instance() && Game::UIMgr::Instance()->FindWindow<Game::UI::MainUI>()) return true;
    }
    return false;
}

// The server addresses back to their settings.
inline void RestoreServers() {
    Game::ServerUrls::OverrideApiBaseUrl(std::nullopt);
    Game::ServerUrls::OverrideTimeZoneApiUrl(std::nullopt);
}

} // namespace BenchHome
