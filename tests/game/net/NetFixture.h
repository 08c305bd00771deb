#pragma once

#include "../LoaderModules.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestEngine.h"
#include "game/core/CallLog.h"
#include "game/core/window/UIMgr.h"
#include "game/net/KeepAccountUtils.h"
#include "game/net/NetRetryUI.h"
#include "game/net/ServerUrls.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerMgr.h"
#include "platform/account/LocalAccountLibrary.h"
#include "tests/game/WindowFrameTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Game::Testing {

// A fresh engine with the window manager, this machine's account library behind the
// bridge, a loopback game server as the API base and time endpoint, and no player state.
class NetFixture : public ::testing::Test {
protected:
    NetFixture() {
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        CallLog::StartRecording();
        LocalSave::Instance().Init();
        UseNewLibrary();
        ServerUrls::OverrideApiBaseUrl(server.Url("/game/"));
        ServerUrls::OverrideTimeZoneApiUrl(server.Url("/timezone"));
    }
    ~NetFixture() override {
        KeepAccountUtils::SetLibrary(nullptr);
        ServerUrls::OverrideApiBaseUrl(std::nullopt);
        ServerUrls::OverrideTimeZoneApiUrl(std::nullopt);
        ServerUrls::OverrideDownloadFileUrl(std::nullopt);
        LocalSave::Instance().Init();
    }

    // A new account library on the same data folder (a restart of the native side).
    void UseNewLibrary() {
        library = std::make_shared<platform::LocalAccountLibrary>();
        library->SetRecordCalls(true);
        KeepAccountUtils::SetLibrary(library);
    }

    // Runs frames (a real millisecond apart) until `done` or `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static int CountCalls(const std::string& call) {
        const auto& calls = CallLog::calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // The open retry dialog, if any.
    NetRetryUI* RetryDialog() {
        const auto entry = ui.FindEntry(NetRetryUI::kWindowName);
        return entry ? dynamic_cast<NetRetryUI*>(entry->instance()) : nullptr;
    }

    // A logged-in store on the local account library.
    void LogIn(UserDataManager& store) {
        store.Init();
        store.Login();
        ASSERT_TRUE(StepUntil([&] { return store.isSynced; }));
    }

    static PlayerInfoData& Profile() { return LocalSave::Instance().GetPlayerData()->playerInfo; }

    engine::testing::TestEngine engine;
    LoaderModules loaders;
    Testing::WindowFrameTemplates frame;
    UIMgr ui;
    PlayerMgr player;
    engine::testing::LoopbackServer server;
    std::shared_ptr<platform::LocalAccountLibrary> library;
};

} // namespace Game::Testing
