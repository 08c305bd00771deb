#pragma once

#include "../LoaderModules.h"
#include "../MainScreenFeatures.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/DateTime.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/CardBoxMgr.h"
#include "game/content/GameUpdateMgr.h"
#include "game/core/CallLog.h"
#include "game/core/window/UIMgr.h"
#include "game/net/KeepAccountUtils.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/RedTipsMgr.h"
#include "tests/game/WindowFrameTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Game::Testing {

// A fresh engine, the shipped tables, a store in local mode on the test's data folder, an
// empty live player model and the modules the player module calls.
class SaveFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoaderModules suiteLoaders;
        tables = new TableMgr();
        tables->LoadTables(tables->GetTableList());
    }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }

    SaveFixture() {
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Application::SetVersion("1.2.0");
        GameUpdateMgr::MaxChapterId = 10;
        GameUpdateMgr::StartPowerPart = 0;
        CallLog::StartRecording();
        RegisterMainScreenFeatures();
        StartModules();
    }
    ~SaveFixture() override {
        StopModules();
        KeepAccountUtils::SetLibrary(nullptr);
    }

    void StartModules() {
        LocalSave::Instance() = LocalSave();
        LocalSave::Instance().Init();
        store = std::make_unique<UserDataManager>();
        server = std::make_unique<ServerTimeMgr>();
        cardBoxes = std::make_unique<CardBoxMgr>();
        player = std::make_unique<PlayerMgr>();
        power = std::make_unique<PowerMgr>();
    }
    void StopModules() {
        power.reset();
        player.reset();
        cardBoxes.reset();
        server.reset();
        store.reset();
    }
    // A new process on the same data folder: every module and the preferences are reopened.
    void Restart() {
        StopModules();
        engine::PlayerPrefs::Reset();
        StartModules();
    }
    // A new player built as at the first run.
    void NewPlayer() {
        store->isFirstRun = true;
        player->Init();
        cardBoxes->Init(); // as the boot does once the player data is ready
        player->Tick();
        CallLog::StartRecording();
    }
    PlayerData& Data() { return *player->GetPlayerData(); }
    // Binds the task module to a day holding one finished, unclaimed task, or no task.
    void SetTaskClaimable(bool claimable) {
        tasks.Init();
        Data().taskData.Reset();
        if (!claimable) return;
        auto finished = std::make_unique<TaskRecord>();
        finished->taskID = 1;
        finished->conditionValue = 1;
        finished->isOpen = finished->isFinish = true;
        Data().taskData.taskDic.Set(1, std::move(finished));
    }

    static int CountCalls(const std::string& call) {
        const auto& calls = CallLog::calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    static int IndexOf(const std::string& call) {
        const auto& calls = CallLog::calls();
        const auto found = std::find(calls.begin(), calls.end(), call);
        return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
    }
    static engine::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Local);
    }
    // Fixes the wall clock at a local time.
    void SetLocalClock(const engine::DateTime& local) { engine.SetClock(local.ToUniversalTime().Ticks()); }

    static inline TableMgr* tables = nullptr;
    engine::testing::TestEngine engine;
    LoaderModules loaders;
    Testing::WindowFrameTemplates frame;
    UIMgr ui;
    AnalyticsMgr analytics;
    AttributionMgr attribution;
    TaskMgr tasks;
    ActivityMgr activities;
    RedTipsMgr redTips;
    std::unique_ptr<UserDataManager> store;
    std::unique_ptr<ServerTimeMgr> server;
    std::unique_ptr<CardBoxMgr> cardBoxes;
    std::unique_ptr<PlayerMgr> player;
    std::unique_ptr<PowerMgr> power;
};

} // namespace Game::Testing
