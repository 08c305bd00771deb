#include "SceneRun.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/gl/AppDisplay.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int kDefaultFrames = 600;

struct Options {
    bool help = false;
    int frames = kDefaultFrames;
    bool framesGiven = false;
    std::optional<int> seed;
};

std::optional<Options> Parse(std::vector<char*>& argv, engine::gl::AppDisplay& display) {
    Options options;
    const int argc = static_cast<int>(argv.size());
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[static_cast<std::size_t>(i)];
        const int taken = display.ParseOption(argc, argv.data(), i);
        if (taken < 0) return std::nullopt;
        if (taken > 0) {
            i += taken - 1;
            continue;
        }
        std::optional<int> value;
        if (arg == "--help") {
            options.help = true;
        } else if ((arg == "--frames" || arg == "--seed") && i + 1 < argc &&
                   (value = ParseCount(argv[static_cast<std::size_t>(++i)]))) {
            if (arg == "--frames") {
                options.frames = *value;
                options.framesGiven = true;
            } else {
                options.seed = *value;
            }
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

int RunSceneCommand(const std::string& name, const std::vector<std::string>& args,
                    const std::function<std::function<std::string()>()>& build) {
    std::vector<std::string> storage{name};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    engine::gl::AppDisplay display;
    const std::optional<Options> options = Parse(argv, display);
    if (!options || options->help) {
        std::FILE* out = options ? stdout : stderr;
        std::fprintf(out,
                     "Usage: brickyard-tools %s [--frames N] [--seed N] [--window] [--size WxH] [--fullscreen] "
                     "[--screenshot FILE]\n  --frames N   frames to run (default %d); in a window it runs until "
                     "closed unless given\n  --seed N     seed the random draws so a run repeats exactly\n",
                     name.c_str(), kDefaultFrames);
        std::fputs(engine::gl::AppDisplay::Usage(), out);
        return options ? 0 : 2;
    }
    std::string displayError;
    if (!display.Start(&displayError)) {
        std::fprintf(stderr, "brickyard-tools: no OpenGL for the screenshot: %s\n", displayError.c_str());
        return 1;
    }
    if (options->seed) engine::Random::InitState(*options->seed);
    engine::Application::SetIsPlaying(true);
    std::function<std::string()> report = build();
    const bool untilClosed = display.runsUntilClosed() && !options->framesGiven;
    int frames = 0;
    bool written = true;
    while ((untilClosed || frames < options->frames) && !engine::Application::quitRequested() && display.BeginFrame()) {
        engine::Engine::Frame(display.FrameDelta(kHeadlessStep));
        ++frames;
        if (!display.EndFrame(!untilClosed && frames == options->frames)) written = false;
    }
    std::printf("%s: ran %d frames; %s\n", name.c_str(), frames, report ? report().c_str() : "");
    engine::Engine::NotifyQuit();
    report = nullptr; // what the scene's set-up keeps goes before the engine
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(false);
    return written ? 0 : 1;
}
