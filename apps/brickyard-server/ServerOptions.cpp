/*
 * Turns the command line into a filled ServerOptions or an error text. Parse walks the arguments
 * as pairs of name and value, converts numbers with Number and ParseDuration, and stops at the
 * first bad one. Paths that were not given stay empty during the walk and get their defaults at
 * the end.
 */
#include "apps/brickyard-server/ServerOptions.h"

#include "brickyard/ContentDir.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace server {
namespace {

// Accepts the text only when all of it is a number within the range of T. An unsigned T also
// refuses a minus sign, so "-1" is no valid seed or bandwidth.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A variable that is set but empty counts as unset. Without HOME the folder lies under the current
// directory.
std::string DefaultDataDir() {
    if (const char* folder = std::getenv("BRICKYARD_SERVER_DATA"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/brickyard-server";
}

} // namespace

const char* ServerOptions::Usage() {
    // The defaults named here are plain text; a change to those in Parse or DefaultDataDir has to
    // be repeated in it.
    return "Usage: brickyard-server [options]\n"
           "  --port N              port on 127.0.0.1 (default: the port of apiBaseUrl in the settings; 0 = any free "
           "port)\n"
           "  --settings FILE       build settings (default content/settings/build.json)\n"
           "  --server-settings FILE the server's own settings: the store's receipt key (default "
           "content/server/settings.json)\n"
           "  --data DIR            state folder (default $BRICKYARD_SERVER_DATA or ~/.local/share/brickyard-server)\n"
           "  --files DIR           folder served under the download path (default DIR/files of --data)\n"
           "  --packages DIR        asset packages served under the download path (default content/Packages)\n"
           "  --messages FILE       inbox messages, re-read when changed (default messages.json in --data, from the "
           "sample)\n"
           "  --clock-offset T      shift the server clock by T seconds, or with a unit: 90m, -36h, 2d\n"
           "  --delay MS            wait MS milliseconds before every answer\n"
           "  --failure-rate P      answer a share P (0 to 1) of requests with 503\n"
           "  --seed N              seed of the failure draw (default 1)\n"
           "  --bandwidth KB        send each downloaded file at most KB kilobytes a second\n"
           "  --ready-file FILE     write the port to FILE once listening\n"
           "  --help                show this text\n";
}

// Splits off a unit letter and multiplies: "-36h" becomes -36 * 3600 = -129600, and "90" stays 90
// seconds.
std::optional<std::int64_t> ServerOptions::ParseDuration(const std::string& text) {
    std::string_view digits = text;
    std::int64_t unit = 1;
    if (!digits.empty()) {
        switch (digits.back()) {
        case 's':
            unit = 1;
            break;
        case 'm':
            unit = 60;
            break;
        case 'h':
            unit = 3600;
            break;
        case 'd':
            unit = 86400;
            break;
        default:
            // Zero marks that the last character is no unit. It then stays in the text, where
            // Number accepts a digit and refuses anything else, such as the x of "10x".
            unit = 0;
            break;
        }
        if (unit != 0)
            digits.remove_suffix(1);
        else
            unit = 1;
    }
    // std::from_chars does not accept a plus sign, so "+2d" needs it removed to give 172800.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const std::optional<std::int64_t> count = Number<std::int64_t>(digits);
    if (!count) return std::nullopt;
    return *count * unit;
}

std::optional<ServerOptions> ServerOptions::Parse(int argc, const char* const* argv, std::string& error) {
    ServerOptions options;
    options.settingsFile = std::string(BRICKYARD_CONTENT_DIR) + "/settings/build.json";
    options.serverSettingsFile = std::string(BRICKYARD_CONTENT_DIR) + "/server/settings.json";
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        // Help takes no value, so it is handled before the next argument is consumed. Parsing goes
        // on afterwards, and a bad option after --help still makes Parse fail.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // The remaining options all need a value. An unknown name in last place also ends up here,
        // hence the wording of the message.
        if (i + 1 >= argc) {
            error = "unknown or incomplete option '" + std::string(name) + "'";
            return std::nullopt;
        }
        // The next argument is taken as the value even if it starts with a dash, which lets
        // "--clock-offset -36h" work.
        const std::string value = argv[++i];
        bool valid = true;
        if (name == "--port") {
            options.port = Number<int>(value);
            valid = options.port && *options.port >= 0 && *options.port <= 65535;
        } else if (name == "--settings") {
            options.settingsFile = value;
        } else if (name == "--server-settings") {
            options.serverSettingsFile = value;
        } else if (name == "--data") {
            options.dataDir = value;
        } else if (name == "--files") {
            options.filesDir = value;
        } else if (name == "--packages") {
            options.packagesDir = value;
        } else if (name == "--messages") {
            options.messagesFile = value;
        } else if (name == "--clock-offset") {
            const std::optional<std::int64_t> offset = ParseDuration(value);
            valid = offset.has_value();
            // The fallback only fills the field; with valid false, the options are dropped below.
            options.clockOffsetSeconds = offset.value_or(0);
        } else if (name == "--delay") {
            const std::optional<int> delay = Number<int>(value);
            valid = delay && *delay >= 0;
            options.delayMillis = delay.value_or(0);
        } else if (name == "--failure-rate") {
            char* end = nullptr;
            options.failureRate = std::strtod(value.c_str(), &end);
            // strtod must have read something and stopped at the end of the text. The range test
            // also refuses "nan", since comparisons with it are false.
            valid = end != value.c_str() && *end == '\0' && options.failureRate >= 0.0 && options.failureRate <= 1.0;
        } else if (name == "--bandwidth") {
            const std::optional<std::size_t> kilobytes = Number<std::size_t>(value);
            // Zero is refused because in the field it means no cap; leaving the option out is the
            // way to get that.
            valid = kilobytes && *kilobytes > 0;
            options.bandwidthKilobytes = kilobytes.value_or(0);
        } else if (name == "--ready-file") {
            options.readyFile = value;
        } else if (name == "--seed") {
            const std::optional<std::uint32_t> seed = Number<std::uint32_t>(value);
            valid = seed.has_value();
            options.seed = seed.value_or(1);
        } else {
            error = "unknown option '" + std::string(name) + "'";
            return std::nullopt;
        }
        if (!valid) {
            error = "bad value '" + value + "' for option '" + std::string(name) + "'";
            return std::nullopt;
        }
    }
    // Defaults wait until the loop is done, because --data may come after other options, and
    // dataDir must be settled first. With "--data /tmp/x" alone, files are served from
    // /tmp/x/files. An option given an empty path gets its default here too.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.filesDir.empty()) options.filesDir = options.dataDir + "/files";
    if (options.packagesDir.empty()) options.packagesDir = std::string(BRICKYARD_CONTENT_DIR) + "/Packages";
    if (options.messagesFile.empty()) options.messagesFile = options.dataDir + "/messages.json";
    return options;
}

} // namespace server
