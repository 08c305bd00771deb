/*
 * Turns the player's saved profile into a JSON body and sends it as a pooled network message whose
 * callbacks lead back to this object. A rename changes the saved name first and then uploads,
 * since the body is read from the player data at the moment of sending. The reply handlers leave
 * the player data as it is.
 */
#include "game/save/PlayerProfileUpload.h"

#include "game/core/records/JsonRecord.h"
#include "game/net/ChangePlayerInfoReq.h"
#include "game/net/ChangePlayerInfoRes.h"
#include "game/net/NetMessageDataPool.h"
#include "game/net/NetWorkManager.h"
#include "game/net/PlayerResetDataRes.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"

#include <memory>
#include <utility>

namespace Game {

std::string PlayerProfileUpload::BuildPlayerInfoBody() const {
    const PlayerData* data = player.GetPlayerData();
    ChangePlayerInfoReq body;
    // Without player data the body keeps its default values, so callers still get JSON text.
    if (!data) return JsonRecord::Write(body);
    const PlayerInfoData& info = data->playerInfo;
    body.userName = info.playerName;
    body.icon = info.playerIcon;
    body.frame = info.playerBanner;
    body.background = info.playerBackground;
    if (rankFigures) body.rankData = rankFigures(0);
    return JsonRecord::Write(body);
}

void PlayerProfileUpload::UploadPlayerInfo(bool retry, bool checkNetwork, bool showErrorHint,
                                           std::function<void()> onNoNetwork) {
    NetWorkManager* network = NetWorkManager::Instance();
    if (!network) return;
    std::shared_ptr<NetMessageData> message = NetMessageDataPool::Instance().Get();
    // Both callbacks capture this object, so it must outlive the message.
    message->onSuccess = [this](const std::string& reply, bool flag) { OnChangePlayerInfoResponse(reply, flag); };
    message->onFail = [this](const std::string& error, bool flag) { OnUploadPlayerInfoFailed(error, flag); };
    // The callback is handed over only when the network is to be checked; otherwise it is dropped
    // without being called.
    if (checkNetwork) message->onNoNetwork = std::move(onNoNetwork);
    message->checkNetwork = checkNetwork;
    message->showErrorHint = showErrorHint;
    message->showConnecting = false;
    message->messageId = 102;
    // The retry flag affects only the choice of id; the body is built afresh either way.
    message->uuid = network->GetGuid(retry);
    message->jsonBody = BuildPlayerInfoBody();
    network->Send(message);
}

void PlayerProfileUpload::SetPlayerName(const std::string& name) {
    // Only this write depends on the player data; the marking, upload and event below happen even
    // when it is null.
    if (PlayerData* data = player.GetPlayerData()) data->playerInfo.playerName = name;
    player.MarkDirty(SyncDataKind::PlayerInfo);
    UploadPlayerInfo(false, true, false, nullptr);
    PlayerEvents::SendWindowEvent(GameEventId::PLAYER_NAME);
    // The name is also kept as a statistics string, when a user data store exists.
    if (UserDataManager* store = PlayerAccess::Store())
        store->SetStatString(StatKey::PlayerName, name, StoreCategory::Statistics);
}

// The parsed reply is discarded, so nothing the server returns here reaches the saved profile.
void PlayerProfileUpload::OnChangePlayerInfoResponse(const std::string& reply, bool) {
    JsonRecord::Parse<ChangePlayerInfoRes>(reply);
}

void PlayerProfileUpload::OnUploadPlayerInfoFailed(const std::string&, bool) {}

void PlayerProfileUpload::OnPlayerResetDataResponse(const std::string& reply, bool) {
    JsonRecord::Parse<PlayerResetDataRes>(reply);
}

void PlayerProfileUpload::OnResetDataFailed(const std::string&, bool) {}

} // namespace Game
