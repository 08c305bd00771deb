// Player module: one tick that stores every dirty part of a player with 200 sets and 50
// themes, in the store's synced mode after login (goal: under 2 ms), and the same tick on
// the device store before login.
#include "engine/testing/TestEngine.h"
#include "game/net/KeepAccountUtils.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerMgr.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Game;

constexpr int kSets = 200;
constexpr int kThemes = 50;

void FillPlayer(PlayerData& data) {
    for (int i = 0; i < kSets; ++i) {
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
    for (int i = 0; i < kThemes; ++i) {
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

void MarkEveryPart(PlayerMgr& player) {
    for (int kind = 0; kind <= static_cast<int>(SyncDataKind::All); ++kind)
        player.MarkDirty(static_cast<SyncDataKind>(kind));
}

void RunTicks(benchmark::State& state, bool synced) {
    engine::testing::TestEngine engine;
    UserDataManager store;
    if (synced) {
        store.isSynced = true;
        store.userData.emplace();
    }
    LocalSave::Instance() = LocalSave();
    LocalSave::Instance().Init();
    PlayerMgr player;
    PlayerData& data = *player.GetPlayerData();
    FillPlayer(data);
    MarkEveryPart(player);
    player.Tick();  // the first store of everything
    int round = 0;
    for (auto _ : state) {
        // A frame's worth of play: currencies, one set and its stage change, every part marked.
        data.SetCurrency(CurrencyType::COIN, ++round);
        data.setDatas.At(10000 + round % kSets)->stageID += 1;
        data.stageDatas.At(10000 + round % kSets)->enterTimes += 1;
        MarkEveryPart(player);
        player.Tick();
    }
    KeepAccountUtils::SetLibrary(nullptr);
}

void BM_TickSavingEveryPartSynced(benchmark::State& state) { RunTicks(state, true); }
void BM_TickSavingEveryPartOnDevice(benchmark::State& state) { RunTicks(state, false); }

BENCHMARK(BM_TickSavingEveryPartSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickSavingEveryPartOnDevice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
