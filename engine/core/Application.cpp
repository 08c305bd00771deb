/*
 * Holds the application's settings and run state in one lazily built object that the static
 * accessors read and write. Its defaults come from environment variables, the content folder macro
 * and constants, and a reset builds them afresh. Most accessors only pass a value through; the
 * data path also creates its folder, the locale parser maps codes to languages, and Quit keeps the
 * first failure code. Nothing here takes a lock, so callers on several threads must coordinate
 * their access.
 */
#include "engine/core/Application.h"
#include "brickyard/ContentDir.h"

#include "engine/core/Debug.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Pairs a locale's language part with the enumerator it selects.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// Several codes may share a language, as the older iw and in do with he and id. Chinese is left
// out because its region or script decides the result. Codes match exactly, in lower case.
constexpr LanguageCode languageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

// Indexed by the enumerator's value, so the order must follow SystemLanguage exactly, including
// Hindi after Unknown.
constexpr std::string_view languageNames[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Hindi",
};
// Catches a missing or extra name as long as Hindi stays the last enumerator; it cannot detect two
// names in the wrong order.
static_assert(std::size(languageNames) == static_cast<std::size_t>(SystemLanguage::Hindi) + 1);

// Turns an unset variable into an empty string, since a std::string must not be built from null.
// Callers therefore treat unset and empty alike.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// With HOME set to /home/user this gives /home/user/.local/share/brickyard; without HOME the path
// is relative to the working directory.
std::string defaultPersistentDataPath() {
    if (std::string data = environment("BRICKYARD_DATA"); !data.empty()) return data;
    std::string home = environment("HOME");
    return (std::filesystem::path(home.empty() ? "." : home) / ".local/share/brickyard").string();
}

// The first non-empty variable wins: an empty LC_ALL with LANG=de_DE.UTF-8 gives de_DE.UTF-8.
std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string value = environment(name); !value.empty()) return value;
    return "";
}

// Searches the whole remainder, so both TW and Hant-HK give Traditional. Anything else, including
// an empty remainder from a plain zh, gives Simplified.
SystemLanguage chineseFor(std::string_view rest) {
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (rest.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

// The member initialisers are the start-up defaults, so a new setting added here is also covered
// by ResetToDefaults. They run while settings() is building its instance and must not call
// settings() themselves.
struct Settings {
    std::string persistentDataPath = defaultPersistentDataPath();
    bool persistentDataPathCreated = false;
    // Joined by the compiler, so the macro must expand to a string literal.
    std::string streamingAssetsPath = BRICKYARD_CONTENT_DIR "/StreamingAssets";
    std::string dataPath = BRICKYARD_CONTENT_DIR;
    SystemLanguage systemLanguage = Application::LanguageFromLocale(localeFromEnvironment());
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0.0";
    std::string identifier = "com.brickyard.game";
    int targetFrameRate = -1;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool isPlaying = true;
    bool isFocused = true;
    bool isPaused = false;
    std::string lastOpenedURL;
    bool quitRequested = false;
    int exitCode = 0;
};

// Built on the first call, which is when the environment is first read.
Settings& settings() {
    static Settings instance;
    return instance;
}

} // namespace

// The value is used as an index without a range check, so it must be a declared enumerator.
std::string_view SystemLanguageName(SystemLanguage language) {
    return languageNames[static_cast<std::size_t>(language)];
}

const std::string& Application::persistentDataPath() {
    Settings& s = settings();
    if (!s.persistentDataPathCreated) {
        // With an error code the call reports failure instead of throwing; an existing folder is
        // not an error.
        std::error_code error;
        std::filesystem::create_directories(s.persistentDataPath, error);
        if (error) Debug::LogError("Cannot create the data folder " + s.persistentDataPath + ": " + error.message());
        // Set even after a failure, so the error is logged once and the path is still returned.
        // Setting the path again allows another attempt.
        s.persistentDataPathCreated = true;
    }
    return s.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    settings().persistentDataPath = std::move(path);
    // Makes the next read create the new folder; nothing is created here.
    settings().persistentDataPathCreated = false;
}

const std::string& Application::streamingAssetsPath() { return settings().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { settings().streamingAssetsPath = std::move(path); }

const std::string& Application::dataPath() { return settings().dataPath; }
void Application::SetDataPath(std::string path) { settings().dataPath = std::move(path); }

SystemLanguage Application::systemLanguage() { return settings().systemLanguage; }
void Application::SetSystemLanguage(SystemLanguage language) { settings().systemLanguage = language; }

// Splits a locale into language and remainder: pt_BR.UTF-8 loses its encoding, then gives pt and
// BR, and pt selects Portuguese. Codes that are not in the table give Unknown, while an empty
// locale, C or POSIX gives English.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    // Cuts the encoding and modifier first, so C.UTF-8 also counts as C. Without either mark the
    // whole text is kept.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;
    std::size_t split = locale.find_first_of("_-");
    std::string_view code = locale.substr(0, split);
    // The check is needed because split + 1 would wrap to 0 for npos and return the whole locale
    // as the remainder.
    std::string_view rest = split == std::string_view::npos ? "" : locale.substr(split + 1);
    if (code == "zh") return chineseFor(rest);
    for (const LanguageCode& entry : languageCodes)
        if (entry.code == code) return entry.language;
    return SystemLanguage::Unknown;
}

RuntimePlatform Application::platform() { return settings().platform; }
void Application::SetPlatform(RuntimePlatform platform) { settings().platform = platform; }

const std::string& Application::version() { return settings().version; }
void Application::SetVersion(std::string version) { settings().version = std::move(version); }

const std::string& Application::identifier() { return settings().identifier; }
void Application::SetIdentifier(std::string identifier) { settings().identifier = std::move(identifier); }

int Application::targetFrameRate() { return settings().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { settings().targetFrameRate = framesPerSecond; }

NetworkReachability Application::internetReachability() { return settings().internetReachability; }
void Application::SetInternetReachability(NetworkReachability reachability) {
    settings().internetReachability = reachability;
}

bool Application::isPlaying() { return settings().isPlaying; }
void Application::SetIsPlaying(bool playing) { settings().isPlaying = playing; }

bool Application::isFocused() { return settings().isFocused; }
void Application::SetFocused(bool focused) { settings().isFocused = focused; }

bool Application::isPaused() { return settings().isPaused; }
void Application::SetPaused(bool paused) { settings().isPaused = paused; }

void Application::OpenURL(std::string_view url) {
    // Copies the text, since the view may not outlive the call.
    settings().lastOpenedURL = std::string(url);
    Debug::Log("OpenURL: " + settings().lastOpenedURL);
}

const std::string& Application::lastOpenedURL() { return settings().lastOpenedURL; }

void Application::Quit(int exitCode) {
    Settings& state = settings();
    state.quitRequested = true;
    // Quit(0), Quit(3), Quit(5) ends with 3: a zero can still be replaced, a failure code cannot.
    if (state.exitCode == 0) state.exitCode = exitCode;
}

bool Application::quitRequested() { return settings().quitRequested; }
int Application::exitCode() { return settings().exitCode; }

// Reads the environment again and forgets that the data folder was created. References returned
// earlier by the string getters now show the new values.
void Application::ResetToDefaults() { settings() = Settings{}; }

} // namespace engine
