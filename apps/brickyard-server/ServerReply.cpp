/*
 * Fills HTTP responses, with one helper building the JSON envelope for Ok, Refuse and Error so
 * that its three members are present in each. The HTTP status and the envelope code are set
 * separately: Refuse keeps status 200 and changes only the code, while Error puts one number in
 * both. Text bypasses the envelope.
 */
#include "apps/brickyard-server/ServerReply.h"

#include <httplib.h>

namespace server {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";

void Write(httplib::Response& response, int httpStatus, int code, engine::Json data, const std::string& message) {
    engine::Json envelope = engine::Json::object();
    envelope["code"] = code;
    envelope["data"] = std::move(data);
    envelope["message"] = message;
    response.status = httpStatus;
    response.set_content(engine::WriteJson(envelope), kJsonType);
}

} // namespace

void ServerReply::Ok(httplib::Response& response, engine::Json data) {
    Write(response, 200, kReplyOk, std::move(data), "");
}

void ServerReply::Refuse(httplib::Response& response, int code, const std::string& message) {
    Write(response, 200, code, "", message);
}

void ServerReply::Error(httplib::Response& response, int httpStatus, const std::string& message) {
    Write(response, httpStatus, httpStatus, "", message);
}

void ServerReply::Text(httplib::Response& response, const std::string& text) {
    response.status = 200;
    response.set_content(text, "text/plain; charset=utf-8");
}

} // namespace server
