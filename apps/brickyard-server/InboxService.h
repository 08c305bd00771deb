#pragma once

#include "engine/text/Json.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

class RequestGuard;
class ServerClock;
class ServerStore;

// The inbox: messages come from a JSON file an operator edits (an array of message objects as the
// client reads them; "message" may be an object or its JSON text), read again whenever it changes.
// "config/messageBox/" lists the messages a user may see now, with the user's state of each;
// "config/messageBox/messageBoxStatus" moves the states of the listed messages forward (read 1,
// claimed 2, deleted 3) and answers the ids it moved, so a reward is never confirmed twice.
class InboxService {
public:
    struct Parts {
        ServerStore& store;
        const RequestGuard& guard;
        const ServerClock& clock;
    };

    // Uses `messagesFile`, made from `sampleFile` when it does not exist.
    InboxService(Parts parts, std::string messagesFile, const std::string& sampleFile);

    void MessageBox(const httplib::Request& request, httplib::Response& response);
    void MessageBoxStatus(const httplib::Request& request, httplib::Response& response);

private:
    // What the list query says of the client.
    struct ListQuery {
        std::string platform;
        std::int64_t version = 0;
    };

    // The messages of the file, re-read when it changed; the last good list when it is malformed.
    engine::Json Messages();
    // The messages `userId` may see now with its states; with a query, only those for its
    // platform and version.
    engine::Json Visible(std::int64_t userId, const std::optional<ListQuery>& query);

    Parts parts_;
    std::string messagesFile_;
    std::mutex mutex_;
    std::optional<std::filesystem::file_time_type> loadedTime_;
    engine::Json messages_ = engine::Json::array();
};

} // namespace server
