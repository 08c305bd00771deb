#pragma once

#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/content/HotUpdateConfig.h"
#include "game/core/CallLog.h"
#include "game/core/boot/GameMain.h"
#include "game/core/boot/GameScenes.h"
#include "game/net/ServerUrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Game::Testing {

// A fresh engine with the game's scenes registered and the boot scene loaded, and no game
// server: the login is made on this device and no request leaves the process.
// With `autoStart` off the content-update stand-in does not start the game.
class BootFixture : public ::testing::Test {
protected:
    void Boot(bool autoStart) {
        ServerUrls::OverrideApiBaseUrl("");
        ServerUrls::OverrideTimeZoneApiUrl("");
        BootAsAddressed(autoStart);
    }
    // The same boot with the server addresses as the test set them (a game pointed at its server
    // learns the addresses before it boots).
    void BootAsAddressed(bool autoStart) {
        HotUpdateConfig::hotUpdate = !autoStart;
        CallLog::StartRecording();
        GameScenes::RegisterAll();
        engine::SceneManager::LoadSceneAsync(GameScenes::kBootScene);
        engine.Step(2); // loaded at the end of the first frame, started in the second
    }
    void TearDown() override {
        HotUpdateConfig::hotUpdate = false;
        ServerUrls::OverrideApiBaseUrl(std::nullopt);
        ServerUrls::OverrideTimeZoneApiUrl(std::nullopt);
    }

    static std::vector<std::string> CallsEndingWith(const std::string& suffix) {
        std::vector<std::string> found;
        for (const std::string& call : CallLog::calls()) {
            if (call.ends_with(suffix)) found.push_back(call);
        }
        return found;
    }
    static int IndexOf(const std::string& call) {
        const auto& calls = CallLog::calls();
        auto at = std::find(calls.begin(), calls.end(), call);
        return at == calls.end() ? -1 : static_cast<int>(at - calls.begin());
    }

    engine::testing::TestEngine engine;
};

} // namespace Game::Testing
