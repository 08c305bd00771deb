#pragma once

#include "engine/text/Json.h"

#include <cstdint>
#include <optional>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

class SessionTokens;

// A game message that passed its checks: the user its headers and token prove, and its body.
struct CheckedMessage {
    std::int64_t userId = 0;
    engine::Json body;
};

// Checks what requests carry before a handler sees them: the fixed headers, the login token that
// proves the "userid" header, and the JSON body. A failed check writes a 400 (or 401 for the
// login) in the envelope with a message that names the fault, and the handler changes nothing.
class RequestGuard {
public:
    static constexpr int kGameId = 1084;

    explicit RequestGuard(const SessionTokens& tokens) : tokens_(tokens) {}

    // A login: the "gameid" header and a JSON object body.
    std::optional<engine::Json> Login(const httplib::Request& request, httplib::Response& response) const;
    // A game message: "gameid", "userid", "timestamp", "uuid", the "token" of that user and a
    // JSON object body (an empty body reads as {}).
    std::optional<CheckedMessage> Message(const httplib::Request& request, httplib::Response& response) const;
    // A logged-in user's request whose body is not JSON (inbox, upload): "gameid", "userid" and
    // its "token".
    std::optional<std::int64_t> User(const httplib::Request& request, httplib::Response& response) const;

private:
    bool GameIdMatches(const httplib::Request& request, httplib::Response& response) const;
    std::optional<std::int64_t> LoggedInUser(const httplib::Request& request, httplib::Response& response) const;
    static std::optional<engine::Json> ObjectBody(const httplib::Request& request, httplib::Response& response);

    const SessionTokens& tokens_;
};

} // namespace server
