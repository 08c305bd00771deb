#include "game/profile/PlayerInfo.h"

#include "engine/text/Format.h"
#include "engine/tween/UITweens.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/IconAtlas.h"

#include <algorithm>

namespace Game::UI {

namespace {

const PlayerInfoData* Info() {
    PlayerMgr* player = PlayerMgr::Instance();
    return player && player->GetPlayerData() ? &player->GetPlayerData()->playerInfo : nullptr;
}

} // namespace

float PlayerInfo::ExpShare(std::int32_t level, std::int32_t exp) {
    TableMgr* tables = TableMgr::Instance();
    const Player_TableItem* row = tables ? tables->playerTable.GetItemByID(level) : nullptr;
    if (!row || row->exp <= 0) return 1.0f;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(row->exp), 0.0f, 1.0f);
}

void PlayerInfo::InitPlayerInfo() {
    UpdatePlayerName();
    UpdateIcon();
    UpdateBanner();
    InitPlayerExp();
}

void PlayerInfo::InitPlayerExp() {
    const PlayerInfoData* info = Info();
    if (!info) return;
    if (levelTxt) levelTxt->SetText(engine::Format("Lv.{0}", info->playerLevel));
    UpdateExpBgPercent(info->playerExp);
}

void PlayerInfo::UpdatePlayerName() {
    if (const PlayerInfoData* info = Info(); info && nameTxt) nameTxt->SetText(info->playerName);
}

void PlayerInfo::UpdateIcon() {
    if (iconImg)
        if (engine::Sprite* sprite = IconAtlas::Icon("UI_Avatar_Playericon")) iconImg->sprite = sprite;
}

void PlayerInfo::UpdateBanner() {
    if (bannerImg)
        if (engine::Sprite* sprite = IconAtlas::Icon("UI_Avatar_Playerbanner")) bannerImg->sprite = sprite;
}

void PlayerInfo::DoExpAni(float) {
    const PlayerInfoData* info = Info();
    if (!info || !expImg) return;
    if (levelTxt) levelTxt->SetText(engine::Format("Lv.{0}", info->playerLevel));
    const float share = ExpShare(info->playerLevel, info->playerExp);
    engine::tween::FillAmount(expImg.get(), share, 0.3f);
    if (expTxt) expTxt->SetText(engine::Format("{0}%", static_cast<int>(share * 100.0f)));
}

void PlayerInfo::UpdateExpBgPercent(std::int32_t exp) {
    const PlayerInfoData* info = Info();
    const float share = ExpShare(info ? info->playerLevel : 0, exp);
    if (expImg) expImg->SetFillAmount(share);
    if (expTxt) expTxt->SetText(engine::Format("{0}%", static_cast<int>(share * 100.0f)));
}

} // namespace Game::UI
