/*
 * Runs the town kit's scene through RunSceneCommand and reports how far things moved. One
 * KitOptions on RunTownKit's stack links the hooks: the option parser fills it, prepare takes the
 * data folder from it, and build takes the worker count and the encipher flag. Build also records
 * the starting positions, which the report compares with those at the end. The tool modules booted
 * in build are shut down in finish.
 */
#include "TownKitCommand.h"

#include "SceneRun.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tools/ToolModules.h"
#include "game/townkit/BEWorkerManager.h"
#include "game/townkit/TownKitScene.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

struct KitOptions {
    int workers = 4;
    bool encipher = false;
    std::string dataPath;
};

// Reads the kit's own options: --workers N, --data DIR and --encipher.
int ParseKitOption(KitOptions& options, int argc, char** argv, int index) {
    const std::string_view arg = argv[index];
    if (arg == "--encipher") {
        options.encipher = true;
        return 1;
    }
    // 0 hands the word back to the runner, which tries its own options next. From here on a value
    // is required, so a missing one is malformed rather than unknown.
    if (arg != "--workers" && arg != "--data") return 0;
    if (index + 1 >= argc) return -1;
    const char* value = argv[index + 1];
    if (arg == "--data") {
        options.dataPath = value;
        return 2;
    }
    const std::optional<int> count = ParseCount(value);
    if (!count) return -1;
    options.workers = *count;
    return 2;
}

// Positions come in the order of the manager's worker list; CountMoved relies on that to pair them
// by index.
std::vector<engine::Vector3> WorkerPositions(const BE::BEWorkerManager& manager) {
    std::vector<engine::Vector3> positions;
    for (const auto& worker : manager.workers) positions.push_back(worker->transform()->position());
    return positions;
}

int CountMoved(const std::vector<engine::Vector3>& before, const BE::BEWorkerManager& manager) {
    const std::vector<engine::Vector3> after = WorkerPositions(manager);
    int moved = 0;
    // Compares exactly, so the smallest shift counts as moved. If the list changed length, just
    // the indexes both have are compared: 4 before and 3 after check three workers.
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) moved += before[i] != after[i] ? 1 : 0;
    return moved;
}

} // namespace

int RunTownKit(const std::vector<std::string>& args) {
    // The hooks hold this by reference, which works because RunSceneCommand calls them and returns
    // before it goes out of scope.
    KitOptions options;
    SceneCommand command;
    command.name = "townkit";
    command.optionSynopsis = " [--workers N] [--data DIR] [--encipher]";
    command.optionHelp = "  --workers N  workers on the ground (default 4)\n"
                         "  --data DIR   persistent data folder of the kit's level file /Config.dat\n"
                         "  --encipher   keep the level file enciphered\n";
    command.parseOption = [&options](int argc, char** argv, int index) {
        return ParseKitOption(options, argc, argv, index);
    };
    command.prepare = [&options] {
        // Without --data the engine's current data folder is left alone.
        if (!options.dataPath.empty()) engine::Application::SetPersistentDataPath(options.dataPath);
    };
    command.build = [&options]() -> std::function<std::string()> {
        Game::ToolModules::Boot();
        BE::TownKitScene* scene = BE::TownKitScene::Create(options.workers, options.encipher);
        // The starting positions are copied into the closure here, before the first frame runs.
        // The scene is held as a plain pointer, so the closure may be called only while the scene
        // lives; the runner does so before finish and the reset.
        return [scene, start = WorkerPositions(*scene->ground->WorkerManager),
                heroStart = scene->hero->transform()->position()] {
            char line[160];
            // The hero's figure is the straight line from start to end, not the path covered:
            // walking 3 units out and 3 back prints 0.0. snprintf cuts the text to fit the buffer.
            std::snprintf(line, sizeof line, "workers moved: %d of %zu; buildings placed: %d; hero walked %.1f",
                          CountMoved(start, *scene->ground->WorkerManager), start.size(), scene->placedCount,
                          static_cast<double>(glm::length(scene->hero->transform()->position() - heroStart)));
            return std::string(line);
        };
    };
    // Runs after the report closure is released, so nothing in it is left pointing at the scene
    // when the modules go.
    command.finish = [] { Game::ToolModules::Shutdown(); };
    return RunSceneCommand(command, args);
}
