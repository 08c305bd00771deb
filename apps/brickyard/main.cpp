#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kBootScene = "BootScene";
constexpr int kDefaultFrames = 120;
constexpr float kHeadlessStep = 1.0f / 60.0f;

struct Options {
    int frames = kDefaultFrames;
    std::string dataPath;
    bool help = false;
};

void PrintUsage() {
    std::puts("Usage: brickyard [--frames N] [--data DIR] [--help]\n"
              "  --frames N   run N frames headless, then quit (default 120)\n"
              "  --data DIR   persistent data folder (default $BRICKYARD_DATA or ~/.local/share/brickyard)\n"
              "  --help       show this text");
}

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames" && hasValue) {
            auto frames = ParseCount(argv[++i]);
            if (!frames) return std::nullopt;
            options.frames = *frames;
        } else if (arg == "--data" && hasValue) {
            options.dataPath = argv[++i];
        } else {
            std::fprintf(stderr, "brickyard: unknown or incomplete option '%s'\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

// Until the game registers its own boot scene, the app starts an empty one.
void EnsureBootScene() {
    if (engine::SceneManager::CanLoad(kBootScene)) return;
    engine::SceneManager::Register(kBootScene, [](engine::Scene&) { engine::GameObject::Create("Boot"); });
}

void PrintScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::printf("scene %s:", scene->name().c_str());
    for (const engine::GameObject* root : scene->GetRootGameObjects()) std::printf(" %s", root->name.c_str());
    std::puts("");
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (options->help) {
        PrintUsage();
        return 0;
    }
    if (!options->dataPath.empty()) engine::Application::SetPersistentDataPath(options->dataPath);
    engine::Application::SetIsPlaying(true);

    EnsureBootScene();
    std::printf("Brickyard %s, headless, data folder %s\n", engine::Application::version().c_str(),
                engine::Application::persistentDataPath().c_str());
    engine::SceneManager::LoadSceneAsync(kBootScene);

    int frames = 0;
    while (frames < options->frames && !engine::Application::quitRequested()) {
        engine::Engine::Frame(kHeadlessStep);
        ++frames;
        if (frames == 1) PrintScene();
    }
    engine::Engine::NotifyQuit();
    std::printf("ran %d frames, %.2f s of game time\n", frames, engine::Time::time());
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(false);
    return 0;
}
