#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gl/AppDisplay.h"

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
    bool framesGiven = false;
    std::string dataPath;
    bool help = false;
};

void PrintUsage() {
    std::puts("Usage: brickyard [--frames N] [--data DIR] [--window] [--size WxH] [--fullscreen] [--screenshot FILE] [--help]\n"
              "  --frames N   run N frames headless, then quit (default 120); in a window, quit after N frames\n"
              "  --data DIR   persistent data folder (default $BRICKYARD_DATA or ~/.local/share/brickyard)\n"
              "  --help       show this text");
    std::fputs(engine::gl::AppDisplay::Usage(), stdout);
}

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Options> ParseOptions(int argc, char** argv, engine::gl::AppDisplay& display) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const int displayArgs = display.ParseOption(argc, argv, i);
        if (displayArgs > 0) {
            i += displayArgs - 1;
        } else if (displayArgs < 0) {
            std::fprintf(stderr, "brickyard: bad value for option '%s'\n", argv[i]);
            return std::nullopt;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames" && hasValue) {
            auto frames = ParseCount(argv[++i]);
            if (!frames) return std::nullopt;
            options.frames = *frames;
            options.framesGiven = true;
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
    engine::gl::AppDisplay display;
    const std::optional<Options> options = ParseOptions(argc, argv, display);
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

    std::string displayError;
    if (!display.Start(&displayError)) {
        std::fprintf(stderr, "brickyard: no OpenGL for the screenshot: %s\n", displayError.c_str());
        return 1;
    }
    const bool untilClosed = display.runsUntilClosed() && !options->framesGiven;

    EnsureBootScene();
    std::printf("Brickyard %s, %s, data folder %s\n", engine::Application::version().c_str(),
                display.windowed() ? "window" : "headless", engine::Application::persistentDataPath().c_str());
    engine::SceneManager::LoadSceneAsync(kBootScene);

    int frames = 0;
    bool screenshotWritten = true;
    while ((untilClosed || frames < options->frames) && !engine::Application::quitRequested() && display.BeginFrame()) {
        engine::Engine::Frame(display.FrameDelta(kHeadlessStep));
        ++frames;
        if (frames == 1) PrintScene();
        if (!display.EndFrame(!untilClosed && frames == options->frames)) screenshotWritten = false;
    }
    engine::Engine::NotifyQuit();
    std::printf("ran %d frames, %.2f s of game time\n", frames, engine::Time::time());
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(false);
    return screenshotWritten ? 0 : 1;
}
