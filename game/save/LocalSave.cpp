/*
 * Keeps the whole player model in one JSON save file with a backup copy, and turns the same JSON
 * into text and back. Loading tries the main file and then the backup; saving first copies the
 * main file over the backup and then writes the new one. Both directions go through ToJson and
 * FromJson. FromJson replaces the PlayerData object, so a pointer taken earlier from GetPlayerData
 * no longer holds after a load or an import.
 */
#include "game/save/LocalSave.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/text/NumberParse.h"
#include "game/core/utils/GameUtils.h"
#include "game/save/SaveFileKeys.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Game {

namespace {

std::string UpperHex(std::int64_t value) {
    // A 64-bit value needs at most 16 hex digits and a terminator, so the buffer has room; 255
    // gives "FF".
    char text[24];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
    return text;
}

std::string ExtraText(const engine::Json& value) {
    // Text is kept bare while other kinds are stored as their JSON text, so the number 5 becomes
    // "5".
    return value.is_string() ? engine::AsString(value) : engine::WriteJson(value);
}

} // namespace

LocalSave& LocalSave::Instance() {
    // The lock covers only this call; later use of the returned object is not guarded by it.
    std::lock_guard<std::mutex> guard(saveLock);
    static LocalSave instance;
    return instance;
}

void LocalSave::Init() { playerData = std::make_unique<PlayerData>(); }

bool LocalSave::Load() { return LoadFiles(); }

// Unlike Load, this also keeps the outcome in the loaded flag.
void LocalSave::LoadAndRemember() { loaded = LoadFiles(); }

std::string LocalSave::GetSavePath() { return engine::Application::persistentDataPath() + saveFileName; }

std::string LocalSave::GetBackupPath() { return engine::Application::persistentDataPath() + backupFileName; }

bool LocalSave::LoadFile(const std::string& path, const std::string& message) {
    std::error_code error;
    // The overload with an error code reports a filesystem error as false instead of throwing, so
    // such a path counts as absent.
    if (!std::filesystem::exists(path, error)) return false;
    std::optional<engine::Json> json = GameUtils::LoadJsonFile(path, useCipher);
    // Leaves before FromJson, so a file that gives no JSON does not disturb the current state and
    // LoadFiles can go on to the backup.
    if (!json) return false;
    engine::Debug::Log(message);
    FromJson(*json);
    // A save without a file id gets one here, in memory only until the next Save.
    EnsureFileId();
    return true;
}

bool LocalSave::LoadFiles() {
    if (LoadFile(GetSavePath(), "Load Local Save!!!" + GetSavePath())) return true;
    if (LoadFile(GetBackupPath(), "Load Local Bak Save!!!")) return true;
    engine::Debug::Log("Local Save Not Found");
    return false;
}

void LocalSave::DeleteFiles() {
    std::error_code error;
    if (std::filesystem::exists(GetSavePath(), error)) {
        std::filesystem::remove(GetSavePath(), error);
        engine::Debug::Log("===>Remove Save:" + GetSavePath());
    }
    if (std::filesystem::exists(GetBackupPath(), error)) {
        std::filesystem::remove(GetBackupPath(), error);
        engine::Debug::Log("===>Remove Bak Save:" + GetBackupPath());
    }
}

bool LocalSave::BackupSave() {
    std::error_code error;
    // With no main file there is nothing to copy, which counts as success.
    if (!std::filesystem::exists(GetSavePath(), error)) return true;
    std::filesystem::copy_file(GetSavePath(), GetBackupPath(), std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        engine::Debug::Log("Save Bak Error:" + error.message());
        return false;
    }
    return true;
}

bool LocalSave::Save(bool force) {
    if (!force) return false;
    // Must run before the write, while the main file still holds the previous save. A failed copy
    // does not stop the save.
    BackupSave();
    const engine::Json json = ToJson();
    // On failure the dirty flag is left alone, so the changes still count as unsaved.
    if (!GameUtils::SaveJsonFile(&json, GetSavePath(), useCipher)) return false;
    SetDirty(false);
    return true;
}

void LocalSave::EnsureFileId() {
    if (!fileId.empty()) return;
    // The part before the dash is the creation time that GetFileCreateSeconds reads back; a time
    // of 1000000 gives "F4240".
    fileId = UpperHex(GameUtils::NowUnixTime(false)) + "-" + UpperHex(engine::Random::Range(10000000, 99999999));
}

std::int32_t LocalSave::GetVersionNumber() const {
    int version = 0;
    engine::TryParseInt(versionText, version);
    return version;
}

void LocalSave::SetCurrentVersion() { versionText = std::to_string(formatVersion); }

void LocalSave::SetUid(const std::string& id) {
    uid = id;
    SetDirty(true);
}

void LocalSave::SetExtra(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    extraData[key] = value;
    SetDirty(true);
}

bool LocalSave::RemoveExtra(const std::string& key) {
    // A key that is not there leaves the dirty flag untouched.
    if (extraData.erase(key) == 0) return false;
    SetDirty(true);
    return true;
}

std::optional<std::string> LocalSave::GetExtra(const std::string& key) const {
    const auto found = extraData.find(key);
    if (found == extraData.end()) return std::nullopt;
    return found->second;
}

std::int64_t LocalSave::GetFileCreateSeconds() {
    // Only a positive result is reused; 0 or the initial -1 leads to a new computation.
    if (fileCreateSeconds > 0) return fileCreateSeconds;
    // Without a dash, find returns npos and the whole id is taken.
    const std::string millisText = fileId.substr(0, fileId.find('-'));
    std::int64_t millis = 0;
    try {
        millis = static_cast<std::int64_t>(std::stoull(millisText, nullptr, 16));
    } catch (const std::logic_error&) {
        millis = 0;
    }
    // Milliseconds to seconds: "F4240" is 1000000 and gives 1000.
    fileCreateSeconds = millis / 1000;
    return fileCreateSeconds;
}

std::optional<std::string> LocalSave::ExportText() const {
    const engine::Json json = ToJson();
    return GameUtils::ToJsonText(&json, useCipher);
}

bool LocalSave::ImportText(const std::string& text) {
    std::optional<engine::Json> json = GameUtils::ParseJsonText(text, useCipher);
    // Text that does not parse leaves the current state as it was; parsed text replaces it in
    // memory, and the file changes only with Save.
    if (!json) return false;
    return FromJson(*json);
}

engine::Json LocalSave::ToJson() const {
    engine::Json json = engine::Json::object();
    json[SaveFileKeys::last] = GameUtils::NowUnixTime(false);
    json[SaveFileKeys::uid] = uid;
    // Without a player model, the values of a newly constructed one are written.
    json[SaveFileKeys::user] = playerData ? playerData->ToJson() : PlayerData().ToJson();
    json[SaveFileKeys::version] = versionText;
    json[SaveFileKeys::fileId] = fileId;
    return json;
}

bool LocalSave::FromJson(const engine::Json& json) {
    // These three start over on each read, while versionText, fileId and extraData keep their
    // earlier values when the JSON has none.
    uid = "1000";
    lastSaveTime = -1;
    playerData = std::make_unique<PlayerData>();
    if (!json.is_object()) return true;
    if (const engine::Json* extra = engine::FindMember(json, SaveFileKeys::data); extra && extra->is_object())
        for (const auto& member : extra->items()) extraData[member.key()] = ExtraText(member.value());
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        // Caught for each member, so a value of the wrong kind is logged and the remaining members
        // are still read.
        try {
            if (key == SaveFileKeys::uid)
                uid = engine::AsString(value);
            else if (key == SaveFileKeys::last)
                lastSaveTime = engine::AsLong(value);
            else if (key == SaveFileKeys::user)
                playerData->FromJson(value);
            else if (key == SaveFileKeys::version)
                versionText = engine::AsString(value);
            else if (key == SaveFileKeys::fileId)
                fileId = engine::AsString(value);
        } catch (const engine::JsonTypeError& error) {
            engine::Debug::LogError("LocalSave read error:" + key + " " + error.what());
        }
    }
    return true;
}

} // namespace Game
