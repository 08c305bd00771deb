/*
 * Runs the drawing tools from the command line: each command checks its words, starts the engine,
 * lets a tool from the game code do the work, tears the engine down and turns the outcome into an
 * exit code. Begin and End bracket the tool work, and results are read from a tool before End.
 * Commands that draw also install an off-screen renderer before Begin and remove it after End.
 * Code 2 means wrong usage and 1 a failed run.
 */
#include "DrawingCommands.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/gl/AppDisplay.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/tools/DrawingToolScene.h"
#include "game/tools/DrawingUI.h"
#include "game/tools/LoadOutline.h"
#include "game/tools/ModelIconShot.h"
#include "game/tools/PictureFile.h"
#include "game/tools/StepsTool.h"
#include "game/tools/ToolModules.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Cap on the frame loops of the outline and icon commands, so a tool that stays busy cannot hang
// them. At 1/60 s a frame it allows about 1667 seconds of simulated time.
constexpr int kMaxOutlineFrames = 100000;
constexpr int kOffscreenScreen = 64;

// Play mode, the tool modules and the tables; undone by End.
void Begin() {
    engine::Application::SetIsPlaying(true);
    Game::ToolModules::Boot();
    Game::ToolModules::LoadTables();
}

// Goes back through Begin in reverse: the modules shut down while the engine still stands, then
// the engine is reset, and play mode is switched off last.
void End() {
    Game::ToolModules::Shutdown();
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(false);
}

// An off-screen OpenGL renderer with a small screen; false (reported) where none can be made.
bool StartOffscreen() {
    std::string error;
    auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
    if (!backend) {
        std::fprintf(stderr, "brickyard-tools: no off-screen OpenGL: %s\n", error.c_str());
        return false;
    }
    engine::Screen::SetResolution(kOffscreenScreen, kOffscreenScreen, false);
    // The render system takes ownership of the backend here; callers release it with
    // SetBackend(nullptr) once End has run.
    engine::RenderSystem::SetBackend(std::move(backend));
    return true;
}

} // namespace

int RunSteps(const std::vector<std::string>& args) {
    std::vector<std::string> positional;
    bool split = false;
    // --split may stand anywhere and every other word is positional, so "A --split out" reads as
    // model A and folder out.
    for (const std::string& arg : args) {
        if (arg == "--split")
            split = true;
        else
            positional.push_back(arg);
    }
    if (positional.empty() || positional.size() > 2) {
        std::fputs(
            "Usage: brickyard-tools steps MODEL [OUT] [--split]   (MODEL: a Model id or a template path; OUT: folder,"
            " default .; --split: split the steps the camera cannot see whole)\n",
            stderr);
        return 2;
    }
    Begin();
    const auto saved = Game::StepsTool::Run(positional[0], positional.size() > 1 ? positional[1] : ".", split);
    // End runs before the result is looked at, so a failed run is torn down like a good one.
    End();
    if (!saved) return 1;
    std::printf("steps: saved %s\n", saved->c_str());
    return 0;
}

int RunOutlines(const std::vector<std::string>& args) {
    // Just two forms are accepted: no words at all, or exactly --data and a folder. Anything else
    // prints the usage.
    const bool withData = args.size() == 2 && args[0] == "--data";
    if (!args.empty() && !withData) {
        std::fputs("Usage: brickyard-tools outlines [--data DIR]   (pictures go to DIR/Screenshot/Outline)\n", stderr);
        return 2;
    }
    // The folder is set before the tool scene exists, and the closing message reads the same path
    // back.
    if (withData) engine::Application::SetPersistentDataPath(args[1]);
    if (!StartOffscreen()) return 1;
    Begin();
    Game::LoadOutline* tool = Game::LoadOutline::CreateToolScene();
    tool->AllDrawing();
    int frames = 0;
    // The first frame runs in the loop's initialiser, before busy() is asked for the first time,
    // so the tool gets one frame even if it reports idle straight away. That frame is not counted,
    // which makes the most that can run kMaxOutlineFrames + 1.
    for (engine::Engine::Frame(kFrame); tool->busy() && frames < kMaxOutlineFrames; ++frames)
        engine::Engine::Frame(kFrame);
    // Read before End, since the tool belongs to a scene that must not be touched after the engine
    // is reset.
    const bool done = !tool->busy();
    End();
    // The renderer goes last, so the shutdown and the reset still run with a backend installed.
    engine::RenderSystem::SetBackend(nullptr);
    if (!done) {
        std::fputs("brickyard-tools: the outline pictures did not finish\n", stderr);
        return 1;
    }
    std::printf("outlines: pictures in %s/Screenshot/Outline\n", engine::Application::persistentDataPath().c_str());
    return 0;
}

int RunIcons(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fputs("Usage: brickyard-tools icons OUT   (OUT/<model id>.png for every model)\n", stderr);
        return 2;
    }
    if (!StartOffscreen()) return 1;
    Begin();
    Game::ModelIconShot* tool = Game::ModelIconShot::CreateToolScene();
    tool->AllModels(args[0]);
    int frames = 0;
    for (engine::Engine::Frame(kFrame); tool->busy() && frames < kMaxOutlineFrames; ++frames)
        engine::Engine::Frame(kFrame);
    // -1 marks a run that reached the frame cap while still busy. It shares the failure branch
    // with 0, so exit code 0 needs a finished run that wrote at least one picture.
    const int written = tool->busy() ? -1 : tool->written();
    End();
    engine::RenderSystem::SetBackend(nullptr);
    if (written <= 0) {
        std::fputs("brickyard-tools: no model picture was written\n", stderr);
        return 1;
    }
    std::printf("icons: %d model pictures in %s\n", written, args[0].c_str());
    return 0;
}

namespace {

const char* kDrawingUsage =
    "Usage: brickyard-tools drawing MODEL [--out DIR] [--window] [--size WxH] [--fullscreen]\n"
    "  MODEL      a Model id or a template path; its steps after the first are regrouped\n"
    "  --out DIR  folder of the step pictures written headless (default <data>/Screenshot/Drawing)\n"
    "  --window   show the drawing screen in a window until it is closed\n";

struct DrawingOptions {
    std::string model;
    std::string out;
};

// MODEL has to be the first word, and the rest are options. Display options are stored straight
// into the display passed in; no value comes back when a word is malformed or unknown.
std::optional<DrawingOptions> ParseDrawing(const std::vector<std::string>& args, engine::gl::AppDisplay& display) {
    if (args.empty() || args[0].starts_with("--")) return std::nullopt;
    DrawingOptions options{args[0], engine::Application::persistentDataPath() + "/Screenshot/Drawing"};
    // The command name fills slot 0 as a program name would, so options start at 1. The strings
    // are all in place before their pointers are taken, because a later insertion could move them
    // and leave argv dangling.
    std::vector<std::string> storage{"drawing"};
    storage.insert(storage.end(), args.begin() + 1, args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    const int argc = static_cast<int>(argv.size());
    for (int i = 1; i < argc; ++i) {
        // A negative result is a malformed option, 0 a word that is not the display's, and a
        // positive one the number of words taken. The loop's own ++i covers one of them: 2 words
        // taken at i = 1 move i to 2, and the next pass starts at 3.
        const int taken = display.ParseOption(argc, argv.data(), i);
        if (taken < 0) return std::nullopt;
        if (taken > 0) {
            i += taken - 1;
        } else if (std::string_view(argv[static_cast<std::size_t>(i)]) == "--out" && i + 1 < argc) {
            options.out = argv[static_cast<std::size_t>(++i)];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// Writes each listed step's picture as OUT/<model>_<step>.png; the number written.
int WritePictures(const Game::DrawingUI& screen, const std::string& model, const std::string& out) {
    int written = 0;
    // Stops at the shorter of the two lists, so a step without a picture is not written and the
    // count falls short of the steps. A null step is named by its index: a null third step of
    // model "car" becomes car_2.png.
    for (std::size_t i = 0; i < screen.steps().size() && i < screen.pictures().size(); ++i) {
        const std::string step = screen.steps()[i] ? screen.steps()[i]->gameObject()->name : std::to_string(i);
        written += Game::PictureFile::Write(out + "/" + model + "_" + step + ".png", *screen.pictures()[i]) ? 1 : 0;
    }
    return written;
}

} // namespace

int RunDrawing(const std::vector<std::string>& args) {
    engine::gl::AppDisplay display;
    const std::optional<DrawingOptions> options = ParseDrawing(args, display);
    if (!options) {
        std::fputs(kDrawingUsage, stderr);
        return 2;
    }
    std::string error;
    if (!display.Start(&error)) {
        std::fprintf(stderr, "brickyard-tools: %s\n", error.c_str());
        return 1;
    }
    // A windowed run needs no second renderer; just the headless one sets up its own off-screen
    // backend.
    if (!display.windowed() && !StartOffscreen()) return 1;
    Begin();
    engine::GameObject* model = Game::StepsTool::PlaceModel(options->model);
    if (!model) {
        End();
        return 1;
    }
    // The screen is built on the scene's generator and camera, so the scene comes first and has to
    // outlive the screen's use. Loading and hiding the later steps come before the rebuild, which
    // is started through the same handler as the button.
    Game::DrawingToolScene scene = Game::DrawingToolScene::Create(*model);
    Game::DrawingUI* screen = Game::DrawingUI::CreateScreen(*scene.generator, *scene.camera, *model->transform());
    scene.Load();
    scene.HideLaterSteps();
    screen->OnRebuildClick();
    int code = 0;
    if (display.windowed()) {
        // Ends on a quit request or when the display refuses another frame. Either way the exit
        // code stays 0, and no step pictures are written from this branch.
        while (!engine::Application::quitRequested() && display.BeginFrame()) {
            engine::Engine::Frame(display.FrameDelta(kFrame));
            display.EndFrame(false);
        }
    } else if (!scene.RunUntilDone(Game::StepsTool::kMaxFrames)) {
        // The regrouping did not finish within kMaxFrames, so no pictures are written from a
        // half-done state.
        code = 1;
    } else {
        const int written = WritePictures(*screen, model->name, options->out);
        std::printf("drawing: %d step pictures in %s\n", written, options->out.c_str());
        // Success needs a picture for every step: 4 written for 5 steps gives exit code 1.
        code = written == static_cast<int>(screen->steps().size()) ? 0 : 1;
    }
    End();
    engine::RenderSystem::SetBackend(nullptr);
    return code;
}
