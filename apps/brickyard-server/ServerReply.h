#pragma once

#include "engine/text/Json.h"

#include <string>

namespace httplib {
struct Response;
}

namespace server {

// Result codes of the reply envelope besides 0 (success). Protocol errors use the HTTP status as
// their code; feature errors answer HTTP 200 with one of the others.
enum ReplyCode : int {
    kReplyOk = 0,
    kReplyInvalidArgument = 5,
    kReplyUserNotFound = 20,
    kReplyAlreadyInitialised = 63,
    kReplyReceiptRefused = 70,
    kReplyBadRequest = 400,
    kReplyUnauthorized = 401,
    kReplyTooManyLogins = 429,
    kReplyNotFound = 404,
    kReplyUnavailable = 503,
};

// Writes replies in the game server's envelope: a JSON object of "code", "data" and "message".
class ServerReply {
public:
    // HTTP 200, code 0 and the data.
    static void Ok(httplib::Response& response, engine::Json data);
    // HTTP 200 with a feature error code (the client's success path reads it).
    static void Refuse(httplib::Response& response, int code, const std::string& message);
    // A protocol error: the HTTP status, the same number as code, empty data and the message.
    static void Error(httplib::Response& response, int httpStatus, const std::string& message);
    // A plain text body (the time endpoint).
    static void Text(httplib::Response& response, const std::string& text);
};

} // namespace server
