#include "TownKitCommand.h"

#include "SceneRun.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/gl/AppDisplay.h"
#include "game/tools/ToolModules.h"
#include "game/townkit/BEWorkerManager.h"
#include "game/townkit/TownKitScene.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;

struct Options {
    bool help = false;
    int frames = 600;
    bool framesGiven = false;
    int workers = 4;
    bool encipher = false;
    std::optional<int> seed;
    std::string dataPath;
};

const char* kUsage =
    "Usage: brickyard-tools townkit [--frames N] [--workers N] [--data DIR] [--encipher] [--seed N] [--window] [--size WxH] "
    "[--fullscreen] [--screenshot FILE]\n"
    "  --frames N   frames to run (default 600); in a window it runs until closed unless given\n"
    "  --workers N  workers on the ground (default 4)\n"
    "  --data DIR   persistent data folder of the kit's level file /Config.dat\n"
    "  --encipher   keep the level file enciphered\n"
    "  --seed N     seed the random draws so a run repeats exactly\n";

std::optional<Options> Parse(std::vector<char*>& argv, engine::gl::AppDisplay& display) {
    Options options;
    const int argc = static_cast<int>(argv.size());
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[static_cast<std::size_t>(i)];
        const bool hasValue = i + 1 < argc;
        const int taken = display.ParseOption(argc, argv.data(), i);
        if (taken < 0) return std::nullopt;
        if (taken > 0) {
            i += taken - 1;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--encipher") {
            options.encipher = true;
        } else if ((arg == "--frames" || arg == "--workers") && hasValue) {
            const auto count = ParseCount(argv[static_cast<std::size_t>(++i)]);
            if (!count) return std::nullopt;
            (arg == "--frames" ? options.frames : options.workers) = *count;
            options.framesGiven = options.framesGiven || arg == "--frames";
        } else if (arg == "--seed" && hasValue) {
            options.seed = ParseCount(argv[static_cast<std::size_t>(++i)]);
            if (!options.seed) return std::nullopt;
        } else if (arg == "--data" && hasValue) {
            options.dataPath = argv[static_cast<std::size_t>(++i)];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::vector<engine::Vector3> WorkerPositions(const BE::BEWorkerManager& manager) {
    std::vector<engine::Vector3> positions;
    for (const auto& worker : manager.workers) positions.push_back(worker->transform()->position());
    return positions;
}

int CountMoved(const std::vector<engine::Vector3>& before, const BE::BEWorkerManager& manager) {
    const std::vector<engine::Vector3> after = WorkerPositions(manager);
    int moved = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) moved += before[i] != after[i] ? 1 : 0;
    return moved;
}

} // namespace

int RunTownKit(const std::vector<std::string>& args) {
    std::vector<std::string> storage{"townkit"};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    engine::gl::AppDisplay display;
    const std::optional<Options> options = Parse(argv, display);
    if (!options || options->help) {
        std::FILE* out = options ? stdout : stderr;
        std::fputs(kUsage, out);
        std::fputs(engine::gl::AppDisplay::Usage(), out);
        return options ? 0 : 2;
    }
    if (!options->dataPath.empty()) engine::Application::SetPersistentDataPath(options->dataPath);
    std::string displayError;
    if (!display.Start(&displayError)) {
        std::fprintf(stderr, "brickyard-tools: no OpenGL for the screenshot: %s\n", displayError.c_str());
        return 1;
    }
    if (options->seed) engine::Random::InitState(*options->seed);
    engine::Application::SetIsPlaying(true);
    Game::ToolModules::Boot();
    BE::TownKitScene* scene = BE::TownKitScene::Create(options->workers, options->encipher);
    const BE::BEWorkerManager& manager = *scene->ground->WorkerManager;
    const std::vector<engine::Vector3> start = WorkerPositions(manager);
    const engine::Vector3 heroStart = scene->hero->transform()->position();

    const bool untilClosed = display.runsUntilClosed() && !options->framesGiven;
    int frames = 0;
    bool written = true;
    while ((untilClosed || frames < options->frames) && !engine::Application::quitRequested() && display.BeginFrame()) {
        engine::Engine::Frame(display.FrameDelta(kHeadlessStep));
        ++frames;
        if (!display.EndFrame(!untilClosed && frames == options->frames)) written = false;
    }
    std::printf("townkit: ran %d frames; workers moved: %d of %zu; buildings placed: %d; hero walked %.1f\n", frames,
                CountMoved(start, manager), start.size(), scene->placedCount,
                glm::length(scene->hero->transform()->position() - heroStart));
    engine::Engine::NotifyQuit();
    Game::ToolModules::Shutdown();
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(false);
    return written ? 0 : 1;
}
