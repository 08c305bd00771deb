#pragma once

#include "game/net/UserRankingData.h"

#include <functional>
#include <string>

namespace Game {

class PlayerMgr;

// The upload of the player's public profile (name, icon, banner, background and rank figures) to
// the game server, the name change that triggers it and the handlers of the server's replies.
class PlayerProfileUpload {
public:
    // The public rank figures (likes 0) the body carries; the ranking module sets it while it
    // lives, and without one the figures stay empty.
    static inline UserRankingData (*rankFigures)(int like) = nullptr;

    explicit PlayerProfileUpload(PlayerMgr& player) : player(player) {}

    // The JSON text of the profile upload body.
    std::string BuildPlayerInfoBody() const;
    // Sends the profile to the server (message 102); nothing without the network module.
    void UploadPlayerInfo(bool retry, bool checkNetwork, bool showErrorHint, std::function<void()> onNoNetwork);
    // Renames the player, uploads the profile and raises the name event.
    void SetPlayerName(const std::string& name);
    // Reads the reply to a profile upload.
    void OnChangePlayerInfoResponse(const std::string& reply, bool flag);
    // A failed profile upload changes nothing.
    void OnUploadPlayerInfoFailed(const std::string& error, bool flag);
    // Reads the reply to a data reset.
    void OnPlayerResetDataResponse(const std::string& reply, bool flag);
    // A failed data reset changes nothing.
    void OnResetDataFailed(const std::string& error, bool flag);

private:
    PlayerMgr& player;
};

} // namespace Game
