/*
 * Keeps a device id and a linked user id in two places, the preferences and a JSON file, and
 * repairs one from the other. Current merges the two with the preferences first, and Keep writes
 * the merged link back wherever a copy differs. DeviceId and LinkUser run Current, fill in what is
 * missing or new, then call Keep; LinkedUserId only reads.
 */
#include "game/net/DeviceLink.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/text/Guid.h"
#include "engine/text/Json.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace Game {
namespace {

constexpr const char* kDeviceIdKey = "deviceUniqueIdentifier";
constexpr const char* kUserIdKey = "linkedUserId";

struct Link {
    std::string deviceId;
    std::int32_t userId = 0;
};

std::string FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / DeviceLink::fileName).string();
}

Link ReadFile() {
    std::ifstream in(FilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    engine::Result<engine::Json> parsed = engine::ParseJson(text.str());
    Link link;
    // A missing, empty or malformed file ends here with an empty link, which callers treat as
    // nothing stored. Below, a member that is absent or of the wrong type keeps its default in the
    // same way.
    if (!parsed || !parsed.Value().is_object()) return link;
    const engine::Json& object = parsed.Value();
    if (const engine::Json* id = engine::FindMember(object, "deviceId"); id && id->is_string())
        link.deviceId = id->get<std::string>();
    if (const engine::Json* user = engine::FindMember(object, "userId"); user && user->is_number_integer())
        link.userId = user->get<std::int32_t>();
    return link;
}

// Writes a new file beside the old one, flushes it to disk and renames it over the old one.
void WriteFile(const Link& link) {
    engine::Json object = engine::Json::object();
    object["deviceId"] = link.deviceId;
    object["userId"] = link.userId;
    const std::string text = engine::WriteJson(object);
    const std::string path = FilePath();
    const std::string temporary = path + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The order matters: a short write counts as a failure, and the data must reach the disk
    // before the rename, or a power loss could leave the final name on incomplete content.
    const bool written =
        file >= 0 && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(file) == 0;
    if (file >= 0) ::close(file);
    // rename replaces the target in one step, so readers see either the old file or the new one.
    // After a failed write it is not reached and the old file stays.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0)
        engine::Debug::LogError("DeviceLink: cannot write " + path);
}

// The link as the preferences hold it, completed from the file.
Link Current() {
    Link link{engine::PlayerPrefs::GetString(kDeviceIdKey), engine::PlayerPrefs::GetInt(kUserIdKey, 0)};
    if (!link.deviceId.empty() && link.userId != 0) return link;
    const Link stored = ReadFile();
    // Each field is filled on its own: preferences with no id and user 7, and a file with id "A"
    // and user 3, give "A" and 7.
    if (link.deviceId.empty()) link.deviceId = stored.deviceId;
    if (link.userId == 0) link.userId = stored.userId;
    return link;
}

// Puts the link into both places where either differs.
void Keep(const Link& link) {
    // Comparing first means a link that is already the same in both places causes no write.
    if (engine::PlayerPrefs::GetString(kDeviceIdKey) != link.deviceId)
        engine::PlayerPrefs::SetString(kDeviceIdKey, link.deviceId);
    if (engine::PlayerPrefs::GetInt(kUserIdKey, 0) != link.userId) engine::PlayerPrefs::SetInt(kUserIdKey, link.userId);
    const Link stored = ReadFile();
    if (stored.deviceId != link.deviceId || stored.userId != link.userId) WriteFile(link);
}

} // namespace

std::string DeviceLink::DeviceId() {
    Link link = Current();
    // A new id is made only when neither place has one; Keep then stores it, so the next call
    // returns the same id.
    if (link.deviceId.empty()) link.deviceId = engine::Guid::NewGuid().ToString();
    Keep(link);
    return link.deviceId;
}

std::int32_t DeviceLink::LinkedUserId() { return Current().userId; }

void DeviceLink::LinkUser(std::int32_t userId) {
    Link link = Current();
    if (link.deviceId.empty()) link.deviceId = engine::Guid::NewGuid().ToString();
    // The new user id replaces the old one in both places through Keep; 0 would read as no linked
    // account.
    link.userId = userId;
    Keep(link);
}

} // namespace Game
