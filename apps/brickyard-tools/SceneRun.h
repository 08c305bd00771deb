#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Runs a tool's play scene headless for a number of frames, or in a window until it is closed:
// `build` makes the scene in the active scene and returns the line that reports how it went.
// Options: --frames N, --seed N and the display's (--window, --size, --screenshot ...).
int RunSceneCommand(const std::string& name, const std::vector<std::string>& args,
                    const std::function<std::function<std::string()>()>& build);

// A whole non-negative count, or none when the text is anything else.
std::optional<int> ParseCount(std::string_view text);
