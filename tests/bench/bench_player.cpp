// Player module: one tick that stores the dirty parts of a player with a given number of
// sets (themes a quarter of that), on the device store before login and, logged in through
// this machine's account library, in the store's synced mode. "EveryPart" marks every part
// (the whole player is written); "OneOfEachKind" is a realistic tick, one changed record of
// each kind (goal: under 2 ms in both modes). The baseline writes as many rows in one plain
// SQLite transaction, in the same data folder.
#include "engine/core/Application.h"
#include "engine/testing/TestEngine.h"
#include "game/net/KeepAccountUtils.h"
#include "game/net/ServerUrls.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerMgr.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

using namespace Game;

void FillPlayer(PlayerData& data, int sets) {
    for (int i = 0; i < sets; ++i) {
        const int id = 10000 + i;
        data.openSets.push_back(id);
        auto set = std::make_unique<SetData>();
        set->setID = id;
        set->isUnlock = true;
        set->stageID = i % 7;
        data.setDatas.Set(id, std::move(set));
        auto stage = std::make_unique<StageData>();
        stage->modelID = id;
        stage->isUnlock = true;
        stage->enterTimes = 3;
        stage->getTime = engine::DateTime::Now();
        data.stageDatas.Set(id, std::move(stage));
    }
    for (int i = 0; i < sets / 4; ++i) {
        auto theme = std::make_unique<ThemeStateData>();
        theme->themeID = i + 1;
        theme->isUnlock = true;
        data.themeDatas.Set(i + 1, std::move(theme));
    }
    for (int id = 1; id <= 22; ++id) data.openModules.push_back(id);
    for (int id = 1; id <= 27; ++id) data.finishGuides.push_back(id);
    data.playerInfo.playerName = "Bench";
    data.playerInfo.playerLevel = 12;
}

void MarkParts(PlayerMgr& player, SyncDataKind last) {
    for (int kind = 0; kind <= static_cast<int>(last); ++kind) player.MarkDirty(static_cast<SyncDataKind>(kind));
}

// A store logged in through the account library of the test engine's data folder, on this
// device: no game server takes part, whatever listens on the settings' address.
void LogIn(engine::testing::TestEngine& engine, UserDataManager& store) {
    ServerUrls::OverrideApiBaseUrl("");
    store.Init();
    store.Login();
    for (int frame = 0; frame < 100 && !store.isSynced; ++frame) engine.Step();
    ServerUrls::OverrideApiBaseUrl(std::nullopt);
}

void RunTicks(benchmark::State& state, bool synced, bool everyPart) {
    const int sets = static_cast<int>(state.range(0));
    engine::testing::TestEngine engine;
    UserDataManager store;
    LocalSave::Instance() = LocalSave();
    LocalSave::Instance().Init();
    PlayerMgr player;
    if (synced) LogIn(engine, store);
    if (synced && !store.isSynced) state.SkipWithError("no login");
    PlayerData& data = *player.GetPlayerData();
    FillPlayer(data, sets);
    MarkParts(player, SyncDataKind::All);
    player.Tick(); // the first store of everything
    int round = 0;
    for (auto _ : state) {
        ++round;
        const int id = 10000 + round % sets;
        data.SetCurrency(CurrencyType::COIN, round);
        data.setDatas.At(id)->stageID += 1;
        data.stageDatas.At(id)->enterTimes += 1;
        data.themeDatas.At(1 + round % (sets / 4))->isFinish = round % 2 == 0;
        data.playerInfo.playerLevel = round;
        data.SaveSetData(id);
        data.SaveStageData(id);
        MarkParts(player, everyPart ? SyncDataKind::All : SyncDataKind::SpinData);
        player.Tick();
    }
    state.counters["sets"] = sets;
    KeepAccountUtils::SetLibrary(nullptr);
}

// As many rows as a realistic tick writes (about 20), each tick one transaction.
void BM_PlainSqliteTransaction(benchmark::State& state) {
    engine::testing::TestEngine engine;
    sqlite3* db = nullptr;
    sqlite3_open((engine.dataPath() + "/plain.sqlite").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE t (k TEXT PRIMARY KEY, v)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t (k, v) VALUES (?1, ?2)", -1, &put, nullptr);
    const int rows = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int row = 0; row < rows; ++row) {
            const std::string key = std::to_string(row);
            sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(put, 2, round);
            sqlite3_step(put);
            sqlite3_reset(put);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
}

void BM_TickOneOfEachKindOnDevice(benchmark::State& state) { RunTicks(state, false, false); }
void BM_TickOneOfEachKindSynced(benchmark::State& state) { RunTicks(state, true, false); }
void BM_TickSavingEveryPartOnDevice(benchmark::State& state) { RunTicks(state, false, true); }
void BM_TickSavingEveryPartSynced(benchmark::State& state) { RunTicks(state, true, true); }

BENCHMARK(BM_PlainSqliteTransaction)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickOneOfEachKindOnDevice)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickOneOfEachKindSynced)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickSavingEveryPartOnDevice)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickSavingEveryPartSynced)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
