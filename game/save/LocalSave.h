/*
 * Declares the single owner of the PlayerData object and of the values stored beside it, such as
 * the uid, version text and file id. Init or a successful load has to run before GetPlayerData
 * returns a model; until then it is null. A load or an import builds a new model, so callers need
 * to fetch the pointer again afterwards.
 */
#pragma once

#include "game/core/records/ModelDataBase.h"
#include "game/save/PlayerData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Game {

// Holds the live player model for the whole run, and reads (once, for the import) the
// enciphered save file of the earlier storage scheme with its backup copy.
class LocalSave : public ModelDataBase {
public:
    // SetCurrentVersion turns this into versionText, here "101".
    static constexpr std::int32_t formatVersion = 101;
    static constexpr const char* saveFileName = "/op.d0";
    static constexpr const char* backupFileName = "/op.d1";
    static constexpr bool useCipher = true;

    static LocalSave& Instance();

    void Init();
    PlayerData* GetPlayerData() { return playerData.get(); }
    bool Load();
    void LoadAndRemember();
    bool LoadFiles();
    void DeleteFiles();
    bool Save(bool force);
    bool BackupSave();
    void EnsureFileId();
    static std::string GetSavePath();
    static std::string GetBackupPath();
    std::int32_t GetVersionNumber() const;
    void SetCurrentVersion();
    void SetUid(const std::string& id);
    std::int64_t GetLastSaveTime() const { return lastSaveTime; }
    // True for the initial -1 and also for a stored time of 0.
    bool IsNeverSaved() const { return lastSaveTime < 1; }
    void SetExtra(const std::string& key, const std::string& value);
    bool RemoveExtra(const std::string& key);
    std::optional<std::string> GetExtra(const std::string& key) const;
    std::int64_t GetFileCreateSeconds();
    std::optional<std::string> ExportText() const;
    bool ImportText(const std::string& text);

    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    bool loaded = false;
    std::int64_t lastSaveTime = -1;
    std::string versionText = "0";
    std::string uid = "1000";
    std::unique_ptr<PlayerData> playerData;
    std::string fileId;
    // Cache of GetFileCreateSeconds; a value below 1 means it is still to be computed.
    std::int64_t fileCreateSeconds = -1;
    std::map<std::string, std::string> extraData;

private:
    // Taken by Instance only; the other methods do no locking.
    static inline std::mutex saveLock;
    bool LoadFile(const std::string& path, const std::string& message);
};

} // namespace Game
