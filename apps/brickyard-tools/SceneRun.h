#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A tool command that runs a play scene: its name, its own options and the hooks around the frames.
struct SceneCommand {
    std::string name;
    // Synopsis and help lines of the command's own options, printed after the common ones.
    std::string optionSynopsis;
    std::string optionHelp;
    // Reads the command's own option at argv[index]: the words it took, 0 when the word is not
    // its own, -1 when it is malformed.
    std::function<int(int argc, char** argv, int index)> parseOption;
    // Runs once the options are read, before the display starts.
    std::function<void()> prepare;
    // Makes the scene in the active scene and returns the line that reports how it went.
    std::function<std::function<std::string()>()> build;
    // Runs after the report, before the engine is reset.
    std::function<void()> finish;
};

// Runs a command's play scene headless for a number of frames, or in a window until it is closed.
// Options: --frames N, --seed N, the command's own and the display's (--window, --size, --screenshot ...).
int RunSceneCommand(const SceneCommand& command, const std::vector<std::string>& args);

// A whole non-negative count, or none when the text is anything else.
std::optional<int> ParseCount(std::string_view text);
