/*
 * Builds the play scenes behind two tool commands and hands them to RunSceneCommand, which owns
 * the options, the frame loop and the teardown. Each command supplies a build hook that makes its
 * scene and returns a closure, and that closure reads the scene's state once the frames have run.
 * The mini-build needs nothing but its scene, while the sorting scene first needs a set of game
 * modules and a throwaway save folder. SortingPlay holds those, and the report closure keeps it
 * alive until the runner drops the report.
 */
#include "BuildModeCommands.h"

#include "SceneRun.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Ref.h"
#include "game/activities/CardBoxMgr.h"
#include "game/build/BoxRoot.h"
#include "game/build/BrickTemplates.h"
#include "game/build/BuildRoot.h"
#include "game/build/BuildSceneState.h"
#include "game/build/GameMgr.h"
#include "game/build/MiniBuildScene.h"
#include "game/build/SortingScene.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceLoader.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/SceneLoadMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Counts over the lists of every stage, not just the current one. A null entry still counts as a
// block but never as filled, so two filled blocks, one unfilled and one null give "2 of 4".
std::string MiniBuildReport(const Game::BuildRoot* root) {
    int filled = 0;
    int blocks = 0;
    for (const auto& [stage, list] : root->blocks)
        for (const auto& block : list) {
            ++blocks;
            filled += block && block->isFilled ? 1 : 0;
        }
    return "stage " + std::to_string(root->currentStage) + "; blocks filled: " + std::to_string(filled) + " of " +
           std::to_string(blocks);
}

// The modules a build reaches, for a new player who entered the current set on a fresh data folder.
class SortingPlay {
public:
    // The process id in the folder name keeps runs going on at the same time apart. Removing the
    // folder first clears what an earlier process with the same id may have left, so the player
    // starts without a save.
    SortingPlay() : data_(std::filesystem::temp_directory_path() / ("brickyard-sorting-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        // The data path is switched before any module is registered or the save is initialised, so
        // that set-up works against the temporary folder.
        engine::Application::SetPersistentDataPath(data_.string());
        registry_.Register<Game::ResLoadMgr>();
        registry_.Register<Game::ResourceLoader>();
        auto& scenes = registry_.Register<Game::SceneLoadMgr>();
        auto& tables = registry_.Register<Game::TableMgr>();
        tables.LoadTables(tables.GetTableList());
        Game::BrickTemplates::RegisterAll(tables);
        // LocalSave is a single shared instance outside the registry, so it is overwritten with a
        // fresh one before Init to drop whatever it held.
        Game::LocalSave::Instance() = Game::LocalSave();
        Game::LocalSave::Instance().Init();
        registry_.Register<Game::UserDataManager>().isFirstRun = true;
        registry_.Register<Game::ServerTimeMgr>();
        auto& cardBoxes = registry_.Register<Game::CardBoxMgr>();
        auto& player = registry_.Register<Game::PlayerMgr>();
        registry_.Register<Game::PowerMgr>();
        player.Init();
        cardBoxes.Init();
        // The id that EnterSet returns picks the model for the scene logic below and is kept for
        // the report.
        modelId = player.EnterSet(player.GetPlayerData()->curSetID, -1);
        auto logic = std::make_unique<Game::BuildSceneState>(modelId);
        // The logic is initialised while this function still owns it; after the move the local
        // pointer is null and SceneLoadMgr holds it, in place before the scene is created.
        logic->Init();
        scenes.SetLogic(std::move(logic));
        views = Game::SortingScene::Create();
    }
    // The modules are cleared by hand because the registry member would otherwise outlive this
    // body, and with it the folder. The error_code form of remove_all reports a failure without
    // throwing, which matters in a destructor; the error is ignored.
    ~SortingPlay() {
        registry_.ClearAll();
        engine::PlayerPrefs::Reset();
        std::error_code error;
        std::filesystem::remove_all(data_, error);
    }
    std::string Report() const {
        if (!views || !views->boxRoot) return "no sorting root";
        const Game::BoxRoot& sorting = *views->boxRoot;
        // The first active camera root wins, game before box. A null or inactive root is passed
        // over, so "pack" is the answer when neither is showing.
        const char* view = views->gameCamRoot && views->gameCamRoot->activeSelf() ? "game"
                           : views->boxCamRoot && views->boxCamRoot->activeSelf() ? "box"
                                                                                  : "pack";
        // An emptied slot stays in the list as a null entry, so the non-null ones are counted
        // instead of taking the size.
        const auto standing = std::count_if(sorting.slots.begin(), sorting.slots.end(),
                                            [](const auto& slot) { return static_cast<bool>(slot); });
        return "model " + std::to_string(modelId) + "; view " + view +
               "; bricks poured: " + std::to_string(sorting.dragObjects.size()) +
               "; boxes standing: " + std::to_string(standing);
    }

    int modelId = 0;
    engine::Ref<Game::GameMgr> views;

private:
    std::filesystem::path data_;
    Game::ModuleRegistry registry_;
};

} // namespace

int RunSorting(const std::vector<std::string>& args) {
    SceneCommand command;
    command.name = "sorting";
    command.build = [] {
        // std::function needs a copyable callable, so the closure shares the play through a
        // shared_ptr. The last copy to go runs the destructor, which clears the modules and the
        // folder.
        auto play = std::make_shared<SortingPlay>();
        return [play]() -> std::string { return play->Report(); };
    };
    return RunSceneCommand(command, args);
}

int RunMiniBuild(const std::vector<std::string>& args) {
    SceneCommand command;
    command.name = "minibuild";
    command.build = [] {
        engine::Ref<Game::BuildRoot> root = Game::MiniBuildScene::Create();
        return [root]() -> std::string { return root ? MiniBuildReport(root.get()) : "no build root"; };
    };
    return RunSceneCommand(command, args);
}
