#pragma once

#include "game/net/PlayerDataAccess.h"

namespace Game {

class PlayerMgr;

// The net subsystem's access to the player, answered from the local save and the player module
// that owns it.
class PlayerNetAccess : public PlayerDataAccess {
public:
    explicit PlayerNetAccess(PlayerMgr& player) : player(player) {}

    PlayerData* PlayerModel() const override;
    void MarkPartDirty(SyncDataKind kind) override;
    void StoreMarked() override;

    std::int32_t UserId() const override;
    std::string Token() const override;
    void SetIdentity(std::int32_t userId, const std::string& token) override;
    std::optional<GetSocialUserData> OwnFigures() const override;

    bool CopyIntoStore() override;
    bool HasLoadedSave() const override;
    void ResetModel() override;
    bool RecoverPlayer() override;
    void StartAgain() override;

    ServerTimeData* ServerTime() const override;
    ServerTimeData* CreateServerTime() override;

private:
    PlayerMgr& player;
};

} // namespace Game
