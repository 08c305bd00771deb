#pragma once

#include "game/core/types/SyncDataKind.h"
#include "game/net/GetSocialUserData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

class PlayerData;
class ServerTimeData;

// The player's saved state as this subsystem reaches it; the player module implements it and is
// the current one while it lives.
class PlayerDataAccess {
public:
    // The live access, or null without a player module.
    static PlayerDataAccess* Get() { return current_; }
    // The local save's player data; none without a player module or before the save is set up.
    static PlayerData* Data() { return current_ ? current_->PlayerModel() : nullptr; }
    // Marks the part changed, when the player module exists.
    static void MarkDirty(SyncDataKind kind) {
        if (current_) current_->MarkPartDirty(kind);
    }

    PlayerDataAccess(const PlayerDataAccess&) = delete;
    PlayerDataAccess& operator=(const PlayerDataAccess&) = delete;

    virtual PlayerData* PlayerModel() const = 0;
    // Queues the part for the player module's next store.
    virtual void MarkPartDirty(SyncDataKind kind) = 0;
    // Stores the queued parts now.
    virtual void StoreMarked() = 0;

    // The account's user id and login token; 0 and empty without player data.
    virtual std::int32_t UserId() const = 0;
    virtual std::string Token() const = 0;
    // Keeps the account's user id and login token in the player's info and stores it.
    virtual void SetIdentity(std::int32_t userId, const std::string& token) = 0;
    // The player's own figures in the form of a social account's record; none without player data.
    virtual std::optional<GetSocialUserData> OwnFigures() const = 0;

    // Writes the whole player model and its statistics counters into the user data store; false
    // (nothing written) without player data.
    virtual bool CopyIntoStore() = 0;
    // Whether the player model came from a save file on this device.
    virtual bool HasLoadedSave() const = 0;
    // Replaces the player model by an empty one.
    virtual void ResetModel() = 0;
    // The earlier save file, else the values the preferences hold; false when neither has a player.
    virtual bool RecoverPlayer() = 0;
    // Deletes the save file and starts the player module again.
    virtual void StartAgain() = 0;

    // The player data's server time record; none without one.
    virtual ServerTimeData* ServerTime() const = 0;
    // Gives the player data an empty server time record; none without player data.
    virtual ServerTimeData* CreateServerTime() = 0;

protected:
    PlayerDataAccess() { current_ = this; }
    // A destroyed access never stays reachable through Get.
    virtual ~PlayerDataAccess() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline PlayerDataAccess* current_ = nullptr;
};

} // namespace Game
