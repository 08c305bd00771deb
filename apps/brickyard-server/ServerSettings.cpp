/*
 * Loads the two settings files into one ServerSettings and raises an exception at the first
 * problem, so a caller never gets a half-filled result. ObjectOf reads a file, Member fetches a
 * required text, and AddressOf splits an address into port and path.
 */
#include "apps/brickyard-server/ServerSettings.h"

#include "brickyard/ContentDir.h"
#include "engine/text/Json.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace server {
namespace {

struct Address {
    int port = 80;
    std::string path;
};

// A missing member and one that is not text raise the same error.
std::string Member(const engine::Json& settings, const char* key) {
    const engine::Json* value = engine::FindMember(settings, key);
    if (!value || !value->is_string()) throw std::runtime_error(std::string("settings: no text \"") + key + "\"");
    return value->get<std::string>();
}

Address AddressOf(const engine::Json& settings, const char* key) {
    // At most five port digits keep std::stoi below within the range of int.
    static const std::regex form(R"(http://[^/:]+(?::(\d{1,5}))?(/.*)?)");
    const std::string url = Member(settings, key);
    std::smatch parts;
    if (!std::regex_match(url, parts, form))
        throw std::runtime_error(std::string("settings: \"") + key + "\" is not an http address");
    Address address;
    if (parts[1].matched) address.port = std::stoi(parts[1].str());
    address.path = parts[2].matched ? parts[2].str() : "/";
    return address;
}

engine::Json ObjectOf(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("settings: cannot read " + file);
    std::stringstream text;
    text << in.rdbuf();
    engine::Result<engine::Json> parsed = engine::ParseJson(text.str());
    if (!parsed || !parsed.Value().is_object()) throw std::runtime_error("settings: " + file + " is not a JSON object");
    return std::move(parsed).Value();
}

} // namespace

std::string ServerSettings::DefaultServerFile() { return std::string(BRICKYARD_CONTENT_DIR) + "/server/settings.json"; }

ServerSettings ServerSettings::Load(const std::string& file, const std::string& serverFile) {
    const engine::Json json = ObjectOf(file);
    const Address api = AddressOf(json, "apiBaseUrl");
    ServerSettings settings;
    settings.port = api.port;
    // "/api" becomes "/api/", while "/" stays as it is.
    settings.apiPrefix = api.path.ends_with('/') ? api.path : api.path + "/";
    // Only the paths of these two addresses are used; the port comes from apiBaseUrl alone.
    settings.timePath = AddressOf(json, "timeZoneApiUrl").path;
    settings.downloadPrefix = AddressOf(json, "downloadFileUrl").path;
    settings.desKey = Member(json, "desKey");
    settings.desIv = Member(json, "desIv");
    settings.storeReceiptKey = Member(ObjectOf(serverFile), "storeReceiptKey");
    return settings;
}

} // namespace server
