#pragma once

#include "engine/text/Json.h"
#include "engine/text/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// Build settings: the named members of "<content>/settings/build.json" (server addresses,
// switches, cipher keys). Read once, on first use, from the engine's content folder.
class BuildSettings {
public:
    // The text member `key`; a failure names the key (never the value) when it is missing,
    // not text, or the file cannot be read.
    static engine::Result<std::string> GetString(std::string_view key);

    // Reads the file again on next use (after the content folder changed).
    static void Reload();

    static std::string FilePath();

private:
    static const engine::Result<engine::Json>& Document();
};

} // namespace Game
