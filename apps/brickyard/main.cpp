/*
 * Runs the game as a command line program: it parses the options, applies folders, server and
 * patch mode, locks the data folder, starts the display and then drives the engine frame by frame.
 * The lock comes after the options because they choose the folder, and the ad placeholders and the
 * boot printer are in place before the boot scene is requested. Within a frame the engine runs
 * first, then the automatic player, the printer and the screenshot work. The exit code is 2 for
 * bad options, 3 for a data folder in use, 1 for a failed lock, display or screenshot, else the
 * application's own.
 */
#include "AutoPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gl/AppDisplay.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/MaxManager.h"
#include "game/content/HotUpdateConfig.h"
#include "game/core/CallLog.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/TypeName.h"
#include "game/core/boot/GameScenes.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerUrls.h"
#include "game/tasks/DialogueUI.h"
#include "platform/ads/AdPlaceholderWindow.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalNativeAdPlugin.h"
#include "platform/analytics/EventLog.h"

#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

// With steps of 1/60 s, 180 frames make 3 s of play and the 1800 of a patch run make 30 s.
constexpr int kDefaultFrames = 180;
// Headless frames when the packages are patched first: enough to patch every boot package and reach home.
constexpr int kDefaultPatchFrames = 1800;
constexpr float kHeadlessStep = 1.0f / 60.0f;
// Real time slept after a headless frame while a request is in flight; 180 such frames give a
// server at least 180 ms.
constexpr std::chrono::milliseconds kHeadlessNetworkWait{1};

// The command line as parsed, before anything is applied. An empty path or origin means the option
// was not given, and main then leaves the corresponding setting alone.
struct Options {
    int frames = kDefaultFrames;
    // Tells an explicit "--frames 180" from the default of 180: only a given count ends a windowed
    // run, and only a missing one is raised for patching.
    bool framesGiven = false;
    std::string dataPath;
    std::string contentPath;
    std::string serverOrigin;
    std::string hotUpdate = "off";
    bool events = false;
    bool help = false;
    // Empty when the game does not play by itself; 0 is a valid seed, so no number could stand for
    // "none".
    std::optional<int> autoplaySeed;
};

void PrintUsage() {
    std::puts(
        "Usage: brickyard [--frames N] [--events] [--data DIR] [--content DIR] [--server URL] [--window] [--size WxH] "
        "[--fullscreen] "
        "[--screenshot FILE] [--help]\n"
        "  --frames N   run N frames headless, then quit (default 180, 1800 with --hot-update); in a window, quit "
        "after N "
        "frames\n"
        "  --data DIR   persistent data folder (default $BRICKYARD_DATA or ~/.local/share/brickyard)\n"
        "  --content DIR the game's content folder (default: content/ of the source tree)\n"
        "  --server URL game and time server, e.g. http://127.0.0.1:9000 (default: the build settings' addresses)\n"
        "  --hot-update MODE  off (default: built-in resources), host (patch packages from the content server)\n"
        "               or offline (patch from the shipped packages in content/Packages)\n"
        "  --events     print every analytics, attribution and SDK event as it is logged\n"
        "  --autoplay SEED  play by itself (start, finish each part after a random number of frames, click\n"
        "               through the finish screens) until the energy is short; for kill tests\n"
        "  --help       show this text");
    std::fputs(engine::gl::AppDisplay::Usage(), stdout);
}

// Accepts the text only when from_chars consumes all of it: "12" gives 12, while "", "12x", "-3"
// and a number too large for int give nullopt.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Returns nullopt so that a parser can report the value and give up in one return statement.
std::nullopt_t BadValue(const char* option, const char* value, const char* expected) {
    std::fprintf(stderr, "brickyard: bad value '%s' for option '%s' (expected %s)\n", value, option, expected);
    return std::nullopt;
}

// Reads the arguments from left to right; a repeated option overwrites the earlier value. "--help"
// only sets a flag, so a bad option after it still makes the whole parse fail.
std::optional<Options> ParseOptions(int argc, char** argv, engine::gl::AppDisplay& display) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // The display sees each argument first: a positive result is the number of arguments it
        // took, a negative one a bad value, and 0 leaves the argument to the branches below.
        const int displayArgs = display.ParseOption(argc, argv, i);
        if (displayArgs > 0) {
            // The loop adds one itself: for an option with a value the result is 2, i moves by 1
            // here and by 1 in the loop header.
            i += displayArgs - 1;
        } else if (displayArgs < 0) {
            return BadValue(argv[i], hasValue ? argv[i + 1] : "", "see the usage below");
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--events") {
            options.events = true;
        } else if (arg == "--frames" && hasValue) {
            // The index moves onto the value here, so the error message on the next line shows the
            // value and the loop goes on behind it.
            auto frames = ParseCount(argv[++i]);
            if (!frames) return BadValue("--frames", argv[i], "a whole number of frames, 0 or more");
            options.frames = *frames;
            options.framesGiven = true;
        } else if (arg == "--autoplay" && hasValue) {
            options.autoplaySeed = ParseCount(argv[++i]);
            if (!options.autoplaySeed) return BadValue("--autoplay", argv[i], "a whole number, 0 or more");
        } else if (arg == "--data" && hasValue) {
            options.dataPath = argv[++i];
            if (options.dataPath.empty()) return BadValue("--data", argv[i], "a folder name");
        } else if (arg == "--content" && hasValue) {
            options.contentPath = argv[++i];
            if (options.contentPath.empty()) return BadValue("--content", argv[i], "a folder name");
        } else if (arg == "--server" && hasValue) {
            options.serverOrigin = argv[++i];
            if (!options.serverOrigin.starts_with("http://"))
                return BadValue("--server", argv[i], "an http:// address");
        } else if (arg == "--hot-update" && hasValue) {
            options.hotUpdate = argv[++i];
            if (options.hotUpdate != "off" && options.hotUpdate != "host" && options.hotUpdate != "offline")
                return BadValue("--hot-update", argv[i], "off, host or offline");
        } else {
            // An option that needs a value but stands last also ends up here, because its branch
            // requires hasValue.
            std::fprintf(stderr, "brickyard: unknown or incomplete option '%s'\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

// Points resource loading, the data path and the streaming assets at one folder, so that all three
// read the same content.
void UseContentFolder(const std::string& folder) {
    engine::Resources::SetContentDirectory(folder);
    engine::Application::SetDataPath(folder);
    engine::Application::SetStreamingAssetsPath(folder + "/StreamingAssets");
}

void PrintScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::printf("scene %s:", scene->name().c_str());
    for (const engine::GameObject* root : scene->GetRootGameObjects()) std::printf(" %s", root->name.c_str());
    std::puts("");
}

const char* LogLabel(engine::LogType type) {
    switch (type) {
    case engine::LogType::Warning:
        return "warning";
    case engine::LogType::Error:
        return "error";
    // Leaves the switch for the common return, which also gives a label to a value outside the
    // listed cases.
    case engine::LogType::Log:
        break;
    }
    return "log";
}

// Prints the boot as it goes: the registered modules, the game's log (read through a
// capture, the engine's own output being off, so that no line shows twice), the first
// line of each kind in the call log and every scene switch.
class BootPrinter {
public:
    BootPrinter() {
        engine::Debug::SetLogEnabled(false);
        // The observer holds this object's address, which is why the class cannot be copied and
        // the destructor takes the observer away. It only queues the call; printing waits for
        // PrintNew.
        Game::CallLog::observer() = [this](const std::string& call) {
            // insert reports true only for a call not seen before, so a repeated one is never
            // queued again.
            if (callsSeen_.insert(call).second) newCalls_.push_back(call);
        };
    }
    ~BootPrinter() { Game::CallLog::observer() = nullptr; }
    BootPrinter(const BootPrinter&) = delete;
    BootPrinter& operator=(const BootPrinter&) = delete;

    void PrintNew() {
        PrintModules();
        PrintLog();
        PrintCalls();
        PrintSceneSwitch();
    }
    // The last error line of the game's log.
    const std::string& lastError() const { return lastError_; }

private:
    void PrintModules() {
        const Game::ModuleRegistry* registry = Game::ModuleRegistry::Instance();
        // Waits until the registry exists and holds modules, then prints a single time; an empty
        // registry is tried again on the next frame.
        if (modulesPrinted_ || registry == nullptr || registry->Count() == 0) return;
        modulesPrinted_ = true;
        std::printf("modules registered (%zu):", registry->Count());
        for (const auto& module : registry->Modules()) std::printf(" %s", Game::TypeName::SimpleOf(*module).c_str());
        std::puts("");
    }
    void PrintLog() {
        for (const engine::LogEntry& entry : log_.entries()) {
            std::printf("[%s] %s\n", LogLabel(entry.type), entry.message.c_str());
            // Copied out before the capture is cleared, because main prints the last error after
            // the run has ended.
            if (entry.type == engine::LogType::Error) lastError_ = entry.message;
        }
        log_.Clear();
    }
    // Each distinct call once: ticks and repeated marks would flood the output.
    void PrintCalls() {
        for (const std::string& call : newCalls_) std::printf("start-up: %s\n", call.c_str());
        newCalls_.clear();
    }
    void PrintSceneSwitch() {
        const std::string& name = engine::SceneManager::GetActiveScene()->name();
        // Compares names, so a switch to another scene of the same name prints nothing.
        if (name == scene_) return;
        scene_ = name;
        PrintScene();
    }

    engine::Debug::LogCapture log_;
    std::set<std::string> callsSeen_;
    std::vector<std::string> newCalls_;
    std::string lastError_;
    bool modulesPrinted_ = false;
    // Starts with the scene active at construction, so that one is not reported as a switch.
    std::string scene_ = engine::SceneManager::GetActiveScene()->name();
};

// A screenshot pictures the main screen: the story told on the first arrival home is read
// past, one tap on its dialogue every few frames, as a player would tap it.
void ReadPastStory(int frame) {
    constexpr int kFramesPerTap = 8;
    // Called with the count of finished frames, so the taps fall on frames 8, 16, 24 and so on.
    if (frame % kFramesPerTap != 0) return;
    Game::UIMgr* windows = Game::UIMgr::Instance();
    auto* dialogue = windows ? windows->FindWindow<Game::UI::DialogueUI>("DialogueUI") : nullptr;
    engine::Transform* catcher = dialogue ? dialogue->transform()->Find("ClickCatcher") : nullptr;
    // The click goes straight to the object, not through a screen position, so the check for the
    // top window keeps it from reaching a dialogue that another window covers.
    if (catcher && windows->TopWindow() == dialogue) engine::ui::EventSystem::current().Click(catcher->gameObject());
}

// The window drawn on top when the screenshot is taken.
void PrintTopWindow() {
    Game::UIMgr* windows = Game::UIMgr::Instance();
    const Game::UIObject* top = windows ? windows->TopWindow() : nullptr;
    std::printf("window on top: %s\n", top && top->Window() ? top->Window()->Name().c_str() : "none");
}

// Ads "show" as a short full-screen placeholder that closes by itself.
void UseAdPlaceholders() {
    auto sdk = std::make_shared<platform::LocalMediationSdk>();
    // The closed callback is handed on to the placeholder window, which is how the SDK side learns
    // that the ad has ended.
    sdk->SetPresenter([](platform::MediationAdKind kind, const std::string&, std::function<void()> closed) {
        platform::AdPlaceholderWindow::Show(
            kind == platform::MediationAdKind::Rewarded ? "Rewarded video" : "Interstitial", std::move(closed));
    });
    Game::MaxManager::UseSdk(sdk);
    auto native = std::make_shared<platform::LocalNativeAdPlugin>();
    native->SetPresenter(
        [](std::function<void()> closed) { platform::AdPlaceholderWindow::Show("Native ad", std::move(closed)); });
    Game::MaxManager::UseNativePlugin(native);
}

} // namespace

int main(int argc, char** argv) {
    // Has to stay ahead of all output: setvbuf may only be called before any other operation on
    // the stream.
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line shows as it is printed, also in a pipe or file
    engine::gl::AppDisplay display;
    std::optional<Options> options = ParseOptions(argc, argv, display);
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (options->help) {
        PrintUsage();
        return 0;
    }
    // Must come before the lock below, which is taken on the persistent data path.
    if (!options->dataPath.empty()) engine::Application::SetPersistentDataPath(options->dataPath);
    if (!options->contentPath.empty()) UseContentFolder(options->contentPath);
    if (!options->serverOrigin.empty()) {
        Game::ServerUrls::UseServerOrigin(options->serverOrigin);
        Game::HotUpdateConfig::OverrideDownloadFileUrl(options->serverOrigin + "/downloadFile");
    }
    Game::HotUpdateConfig::hotUpdate = options->hotUpdate != "off";
    // An explicit --frames wins, even when it is too small for the patching to finish.
    if (Game::HotUpdateConfig::hotUpdate && !options->framesGiven) options->frames = kDefaultPatchFrames;
    // With "off" the mode is Host too, but the hotUpdate flag set above is then false.
    Game::HotUpdateConfig::playMode =
        options->hotUpdate == "offline" ? engine::PackagePlayMode::Offline : engine::PackagePlayMode::Host;
    const std::string& dataFolder = engine::Application::persistentDataPath();
    // A local of main, so the lock object lives until the program returns, beyond the engine's
    // reset.
    const engine::DataFolderLock folderLock(dataFolder);
    if (folderLock.busy()) {
        std::fprintf(stderr, "brickyard: the game is already running with the data folder %s\n", dataFolder.c_str());
        return 3;
    }
    if (!folderLock.held()) {
        std::fprintf(stderr, "brickyard: cannot lock the data folder: %s\n", folderLock.failure().c_str());
        return 1;
    }
    engine::Application::SetIsPlaying(true);

    std::string displayError;
    if (!display.Start(&displayError)) {
        std::fprintf(stderr, "brickyard: no OpenGL for the screenshot: %s\n", displayError.c_str());
        return 1;
    }
    // A window runs without a limit unless --frames was given; in that case options->frames is
    // ignored by the loop.
    const bool untilClosed = display.runsUntilClosed() && !options->framesGiven;

    Game::GameScenes::RegisterAll();
    UseAdPlaceholders();
    // Created before the boot scene is requested, so that the first calls, log lines and the
    // switch to that scene are caught.
    BootPrinter boot;
    if (options->events)
        platform::EventLog::SetListener(
            [](const platform::LoggedEvent& record) { std::printf("event: %s\n", record.Line().c_str()); });
    std::printf("Brickyard %s, %s, data folder %s\n", engine::Application::version().c_str(),
                display.windowed() ? "window" : "headless", engine::Application::persistentDataPath().c_str());
    engine::SceneManager::LoadSceneAsync(Game::GameScenes::kBootScene);

    std::optional<AutoPlayer> autoPlayer;
    // The seed fixes the random sequence of the player, so the same number draws the same values
    // again.
    if (options->autoplaySeed) autoPlayer.emplace(static_cast<std::uint32_t>(*options->autoplaySeed));
    int frames = 0;
    bool screenshotWritten = true;
    // BeginFrame is tested last, so no frame is begun once the count is reached or a quit was
    // requested. With "--frames 0" the body never runs.
    while ((untilClosed || frames < options->frames) && !engine::Application::quitRequested() && display.BeginFrame()) {
        engine::Engine::Frame(display.FrameDelta(kHeadlessStep));
        if (autoPlayer) autoPlayer->Frame();
        ++frames;
        boot.PrintNew();
        // Known only for a counted run; a window that runs until closed never has a last frame
        // here.
        const bool last = !untilClosed && frames == options->frames;
        if (!display.screenshotPath().empty()) {
            ReadPastStory(frames);
            if (last) PrintTopWindow();
        }
        // One failed frame end is remembered for the rest of the run and turns an exit code of 0
        // into 1.
        if (!display.EndFrame(last)) screenshotWritten = false;
        // Headless frames take no time; waiting a little while a request runs lets a server's
        // answers arrive within the frames of a run.
        if (!display.windowed() && engine::WebRequest::InFlight() > 0)
            std::this_thread::sleep_for(kHeadlessNetworkWait);
    }
    engine::Engine::NotifyQuit();
    // Prints what was logged while quitting, and brings lastError up to date for the message
    // below.
    boot.PrintNew();
    std::printf("ran %d frames, %.2f s of game time\n", frames, engine::Time::time());
    const int exitCode = engine::Application::exitCode();
    if (exitCode != 0) std::fprintf(stderr, "brickyard: stopped: %s\n", boot.lastError().c_str());
    engine::Engine::Reset();
    platform::EventLog::SetListener(nullptr);
    engine::Application::SetIsPlaying(false);
    // The application's own failure code takes precedence over a failed screenshot.
    if (exitCode != 0) return exitCode;
    return screenshotWritten ? 0 : 1;
}
