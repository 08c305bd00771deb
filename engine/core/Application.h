#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
};

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
    Hindi,
};

// The enumerator's name, e.g. "ChineseSimplified".
std::string_view SystemLanguageName(SystemLanguage language);

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Process-wide application settings and state. The engine loop reads the quit
// request and sends pause, focus and quit callbacks; tests set any value.
class Application {
public:
    // Created on first read after it is set. Default: $BRICKYARD_DATA, else
    // ~/.local/share/brickyard.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // The folder of the application's own data (it holds the shipped assets).
    // Default: the content folder.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);

    // Default: derived from LC_ALL, LC_MESSAGES or LANG at start.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    static const std::string& version();
    static void SetVersion(std::string version);

    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);

    // -1: no pacing.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static bool isPlaying();
    static void SetIsPlaying(bool playing);

    static bool isFocused();
    static void SetFocused(bool focused);

    static bool isPaused();
    static void SetPaused(bool paused);

    // Records and logs the address; nothing is launched.
    static void OpenURL(std::string_view url);
    static const std::string& lastOpenedURL();

    // Asks the loop to end; the program exits with the code (the first non-zero one given).
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    // Every setting back to its start-up value, quit request cleared.
    static void ResetToDefaults();
};

} // namespace engine
