#pragma once

#include <string>

namespace server {

// What the server takes from the build settings (content/settings/build.json): the port of the
// game API address and the paths it serves, and the cipher key of the first-run upload; and from
// its own settings (content/server/settings.json), which no client holds: the key that signs and
// checks store receipts.
struct ServerSettings {
    int port = 0;
    std::string apiPrefix;      // path of "apiBaseUrl", ending in "/"
    std::string timePath;       // path of "timeZoneApiUrl"
    std::string downloadPrefix; // path of "downloadFileUrl"
    std::string desKey;
    std::string desIv;
    std::string storeReceiptKey;

    // The server's own settings file of the content.
    static std::string DefaultServerFile();
    // Reads the settings files; raises std::runtime_error naming what is missing or malformed.
    static ServerSettings Load(const std::string& file, const std::string& serverFile = DefaultServerFile());
};

} // namespace server
