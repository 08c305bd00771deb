/*
 * Answers the net code's questions about the player and carries out its changes. The model is
 * looked up through the player module on each use, so it may be null; readers then give 0, an
 * empty string or an empty result, and writers do nothing. Marked parts wait for StoreMarked,
 * while SetIdentity and CopyIntoStore save directly on the model. Resetting and recovery work on
 * the local save itself.
 */
#include "game/save/PlayerNetAccess.h"

#include "engine/core/PlayerPrefs.h"
#include "game/net/ServerTimeData.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerMgr.h"

#include <memory>

namespace Game {

namespace {

// A player model stored on the device holds its current set.
constexpr const char* kCurrentSetKey = "curSetID";

} // namespace

PlayerData* PlayerNetAccess::PlayerModel() const { return player.GetPlayerData(); }

void PlayerNetAccess::MarkPartDirty(SyncDataKind kind) { player.MarkDirty(kind); }

void PlayerNetAccess::StoreMarked() { player.Tick(); }

std::int32_t PlayerNetAccess::UserId() const {
    const PlayerData* data = PlayerModel();
    return data ? data->playerInfo.playerUserID : 0;
}

std::string PlayerNetAccess::Token() const {
    const PlayerData* data = PlayerModel();
    return data ? data->playerInfo.playerToken : std::string();
}

// Saves the part at once instead of marking it, so the new identity does not wait in the dirty
// queue for a tick.
void PlayerNetAccess::SetIdentity(std::int32_t userId, const std::string& token) {
    PlayerData* data = PlayerModel();
    if (!data) return;
    data->playerInfo.playerUserID = userId;
    data->playerInfo.playerToken = token;
    data->SavePart(SyncDataKind::PlayerInfo);
}

std::optional<GetSocialUserData> PlayerNetAccess::OwnFigures() const {
    const PlayerData* data = PlayerModel();
    if (!data) return std::nullopt;
    const PlayerInfoData& info = data->playerInfo;
    GetSocialUserData figures;
    figures.nickName = info.playerName;
    figures.lv = info.playerLevel;
    figures.coinCount = player.GetCurrency(CurrencyType::COIN);
    figures.diamondCount = player.GetCurrency(CurrencyType::DIAMOND);
    figures.totalLikeCount = player.GetCurrency(CurrencyType::LIKE);
    // Counts opened sets, finished or not, so it differs from the finished count below.
    figures.getSetCount = static_cast<std::int32_t>(data->openSets.size());
    figures.completeSetCount = player.CountFinishedSets();
    figures.completeThemeCount = player.CountFinishedThemes();
    figures.playerIcon = info.playerIcon;
    figures.playerBanner = info.playerBanner;
    figures.playerBackground = info.playerBackground;
    return figures;
}

// True means only that a model existed; it does not tell how the two saves went.
bool PlayerNetAccess::CopyIntoStore() {
    PlayerData* data = PlayerModel();
    if (!data) return false;
    data->SaveAll();
    data->ResaveStatCounters();
    return true;
}

bool PlayerNetAccess::HasLoadedSave() const { return LocalSave::Instance().loaded; }

void PlayerNetAccess::ResetModel() { LocalSave::Instance().Init(); }

bool PlayerNetAccess::RecoverPlayer() {
    LocalSave& save = LocalSave::Instance();
    save.LoadAndRemember();
    if (save.loaded) return true;
    // Init runs before the key check, so even a false result leaves the local save initialised
    // again.
    save.Init();
    if (!engine::PlayerPrefs::HasKey(kCurrentSetKey)) return false;
    if (PlayerData* data = PlayerModel()) data->LoadAll();
    return true;
}

// The save is deleted first because Init loads existing data and builds a new player only on a
// first run. DeleteSave's result is ignored, as it is false in every case.
void PlayerNetAccess::StartAgain() {
    player.DeleteSave();
    player.Init();
}

ServerTimeData* PlayerNetAccess::ServerTime() const {
    const PlayerData* data = PlayerModel();
    return data ? data->serverTimeData.get() : nullptr;
}

// The model owns the object. A second call replaces it, so a pointer obtained earlier must not be
// used afterwards.
ServerTimeData* PlayerNetAccess::CreateServerTime() {
    PlayerData* data = PlayerModel();
    if (!data) return nullptr;
    data->serverTimeData = std::make_unique<ServerTimeData>();
    return data->serverTimeData.get();
}

} // namespace Game
