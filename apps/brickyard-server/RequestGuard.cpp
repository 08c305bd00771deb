/*
 * Turns a raw request into checked values, or into an error reply that is already written. A check
 * that fails fills in the response and returns an empty result, so its caller only has to stop.
 * Login, Message and User start with the game id; Message and User go on to the user id and token,
 * and Message then needs its remaining headers and the body. The first failure ends the chain, so
 * its reply is the one that stays.
 */
#include "apps/brickyard-server/RequestGuard.h"

#include "apps/brickyard-server/ServerReply.h"
#include "apps/brickyard-server/SessionTokens.h"

#include <httplib.h>

#include <charconv>
#include <string>
#include <string_view>

namespace server {
namespace {

// The whole text must be a number that fits 64 bits: "-5" gives -5, while "12a", " 12", "+12" and
// an empty text give none.
std::optional<std::int64_t> Decimal(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The decimal value of a header; a 400 naming it when it is missing or not a number.
std::optional<std::int64_t> NumberHeader(const httplib::Request& request, httplib::Response& response,
                                         const char* name) {
    if (!request.has_header(name)) {
        ServerReply::Error(response, 400, std::string("missing header \"") + name + "\"");
        return std::nullopt;
    }
    std::optional<std::int64_t> value = Decimal(request.get_header_value(name));
    if (!value) ServerReply::Error(response, 400, std::string("header \"") + name + "\" is not a decimal number");
    return value;
}

bool HasHeader(const httplib::Request& request, httplib::Response& response, const char* name) {
    if (request.has_header(name)) return true;
    ServerReply::Error(response, 400, std::string("missing header \"") + name + "\"");
    return false;
}

} // namespace

bool RequestGuard::GameIdMatches(const httplib::Request& request, httplib::Response& response) const {
    const std::optional<std::int64_t> gameId = NumberHeader(request, response, "gameid");
    // Only a readable but different id is answered here; for a missing or malformed one
    // NumberHeader has already written the reply.
    if (gameId && *gameId != kGameId) ServerReply::Error(response, 400, "unknown game id " + std::to_string(*gameId));
    return gameId && *gameId == kGameId;
}

std::optional<std::int64_t> RequestGuard::LoggedInUser(const httplib::Request& request,
                                                       httplib::Response& response) const {
    if (!GameIdMatches(request, response)) return std::nullopt;
    const std::optional<std::int64_t> userId = NumberHeader(request, response, "userid");
    if (!userId) return std::nullopt;
    // A missing "token" header reads as empty text and goes through Verify like a wrong one, so it
    // ends in the 401 and not in a 400.
    if (!tokens_.Verify(*userId, request.get_header_value("token"))) {
        ServerReply::Error(response, 401, "not logged in as user " + std::to_string(*userId));
        return std::nullopt;
    }
    return userId;
}

std::optional<engine::Json> RequestGuard::ObjectBody(const httplib::Request& request, httplib::Response& response) {
    if (request.body.empty()) return engine::Json::object();
    engine::Result<engine::Json> parsed = engine::ParseJson(request.body);
    if (!parsed) {
        ServerReply::Error(response, 400, "malformed JSON: " + parsed.Error());
        return std::nullopt;
    }
    if (!parsed.Value().is_object()) {
        ServerReply::Error(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return std::move(parsed).Value();
}

std::optional<engine::Json> RequestGuard::Login(const httplib::Request& request, httplib::Response& response) const {
    if (!GameIdMatches(request, response)) return std::nullopt;
    return ObjectBody(request, response);
}

std::optional<CheckedMessage> RequestGuard::Message(const httplib::Request& request,
                                                    httplib::Response& response) const {
    const std::optional<std::int64_t> userId = LoggedInUser(request, response);
    // The timestamp must parse, but its value is dropped, and the uuid only has to be present. The
    // order matters: || stops at the first failure, so a later check cannot overwrite its message.
    if (!userId || !NumberHeader(request, response, "timestamp") || !HasHeader(request, response, "uuid"))
        return std::nullopt;
    std::optional<engine::Json> body = ObjectBody(request, response);
    if (!body) return std::nullopt;
    // The user id comes from the header that the token was checked against, not from the body.
    return CheckedMessage{*userId, std::move(*body)};
}

std::optional<std::int64_t> RequestGuard::User(const httplib::Request& request, httplib::Response& response) const {
    return LoggedInUser(request, response);
}

} // namespace server
