/*
 * Runs a SceneCommand from its words to its exit code. The options are parsed first, offered to
 * the display, then to the command, then to the common set. After that the hooks run in a fixed
 * order: prepare, display start, build, the frames, the report, finish and the engine reset.
 * Headless runs stop after a set number of frames, and a window runs until it is closed unless a
 * number was given.
 */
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
    // Kept apart from the number because --frames 600 equals the default, yet must still limit a
    // windowed run.
    bool framesGiven = false;
    std::optional<int> seed;
};

std::optional<Options> Parse(const SceneCommand& command, std::vector<char*>& argv, engine::gl::AppDisplay& display) {
    Options options;
    const int argc = static_cast<int>(argv.size());
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[static_cast<std::size_t>(i)];
        // The display gets the first look at each word, and the command's parser is asked only
        // when the display returns 0. A word either of them takes never reaches the common
        // options.
        int taken = display.ParseOption(argc, argv.data(), i);
        if (taken == 0 && command.parseOption) taken = command.parseOption(argc, argv.data(), i);
        if (taken < 0) return std::nullopt;
        if (taken > 0) {
            i += taken - 1;
            continue;
        }
        // Filled inside the condition below, which also steps i onto the number. A --frames or
        // --seed with no word after it, or with one ParseCount refuses, ends in the usage error.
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

void PrintUsage(const SceneCommand& command, std::FILE* out) {
    std::fprintf(out,
                 "Usage: brickyard-tools %s [--frames N] [--seed N]%s [--window] [--size WxH] [--fullscreen] "
                 "[--screenshot FILE]\n  --frames N   frames to run (default %d); in a window it runs until "
                 "closed unless given\n  --seed N     seed the random draws so a run repeats exactly\n%s",
                 command.name.c_str(), command.optionSynopsis.c_str(), kDefaultFrames, command.optionHelp.c_str());
    std::fputs(engine::gl::AppDisplay::Usage(), out);
}

} // namespace

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check refuses "12x".
    // Empty text and a number too large for int come back as errors, and "-3" parses but fails the
    // sign check.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

int RunSceneCommand(const SceneCommand& command, const std::vector<std::string>& args) {
    // The words are copied so that the parsers can have mutable char pointers; storage must not
    // change once argv points into it.
    std::vector<std::string> storage{command.name};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    engine::gl::AppDisplay display;
    const std::optional<Options> options = Parse(command, argv, display);
    if (!options || options->help) {
        PrintUsage(command, options ? stdout : stderr);
        return options ? 0 : 2;
    }
    if (command.prepare) command.prepare();
    std::string displayError;
    if (!display.Start(&displayError)) {
        std::fprintf(stderr, "brickyard-tools: no OpenGL for the screenshot: %s\n", displayError.c_str());
        return 1;
    }
    // Seeding comes before build, so the draws made while the scene is set up repeat as well.
    if (options->seed) engine::Random::InitState(*options->seed);
    engine::Application::SetIsPlaying(true);
    std::function<std::string()> report = command.build();
    const bool untilClosed = display.runsUntilClosed() && !options->framesGiven;
    int frames = 0;
    bool written = true;
    while ((untilClosed || frames < options->frames) && !engine::Application::quitRequested() && display.BeginFrame()) {
        engine::Engine::Frame(display.FrameDelta(kHeadlessStep));
        ++frames;
        // The flag is true on the last frame of a counted run, such as the 600th of 600, and never
        // in a run until closed. One false result is enough to make the exit code 1.
        if (!display.EndFrame(!untilClosed && frames == options->frames)) written = false;
    }
    // The report reads live scene objects, so it is taken before the quit notice and the teardown.
    std::printf("%s: ran %d frames; %s\n", command.name.c_str(), frames, report ? report().c_str() : "");
    engine::Engine::NotifyQuit();
    report = nullptr; // what the scene's set-up keeps goes before the engine
    if (command.finish) command.finish();
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(false);
    return written ? 0 : 1;
}
