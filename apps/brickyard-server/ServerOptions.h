#pragma once

#include "apps/brickyard-server/ConnectionLimits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace server {

// The command line of brickyard-server.
struct ServerOptions {
    std::optional<int> port; // default: the port of the settings' game API address; 0 picks a free one
    std::string settingsFile;
    std::string serverSettingsFile;
    std::string dataDir;
    std::string filesDir;     // default: <data>/files
    std::string packagesDir;  // default: content/Packages, served under the download path after filesDir
    std::string messagesFile; // default: <data>/messages.json, made from the shipped sample
    std::int64_t clockOffsetSeconds = 0;
    int delayMillis = 0;
    double failureRate = 0.0;
    std::size_t bandwidthKilobytes = 0; // per served file and second; 0: no cap
    std::uint32_t seed = 1;
    std::string readyFile;   // written with the port once the server listens
    ConnectionLimits limits; // not on the command line; tests shorten the time-outs
    bool help = false;

    // Parses the arguments; on a bad one, none and `error` says why.
    static std::optional<ServerOptions> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
    // A duration such as "90", "-36h", "2d" (s, m, h, d) in seconds.
    static std::optional<std::int64_t> ParseDuration(const std::string& text);
};

} // namespace server
