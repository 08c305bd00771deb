/*
 * Counts down to the end of unlimited energy, refreshing about once a second. InitPlayerPower
 * comes first, since it sets the active flag that Update checks, the end time and the main screen.
 * RefreshLeftTime then writes the remaining time to the label and the main screen, or on expiry
 * asks the player module for the state again.
 */
#include "game/save/UnLimitPowerInfo.h"

#include "engine/core/Time.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/save/UnlimitedPowerDisplay.h"

namespace Game::UI {

void UnLimitPowerInfo::InitPlayerPower() {
    PlayerMgr* player = PlayerMgr::Instance();
    isActive = player && player->IsUnlimitedPowerActive();
    if (!isActive) return;
    if (UIMgr::Instance()) mainScreen = UIMgr::Instance()->FindWindow<UIObject>("MainUI");
    // This is a copy, so a later change of the player's end time does not reach the countdown by
    // itself.
    if (player->GetPlayerData()) endTime = player->GetPlayerData()->unLimitPowerEndTime;
}

void UnLimitPowerInfo::Update() {
    if (!isActive) return;
    tickAccumulator += engine::Time::deltaTime();
    if (tickAccumulator < 1.0f) return;
    RefreshLeftTime();
    // The excess over one second is dropped, which adds no drift because the text is computed from
    // the clock, not from counted ticks.
    tickAccumulator = 0.0f;
}

void UnLimitPowerInfo::RefreshLeftTime() {
    if (endTime == engine::DateTime::MinValue) return;
    const engine::DateTime now = ServerTimeMgr::Instance() ? ServerTimeMgr::Instance()->Now() : engine::DateTime::Now();
    const engine::TimeSpan left = endTime - now;
    // Null when there is no main screen or it does not implement the display, hence the checks
    // below.
    auto* display = dynamic_cast<UnlimitedPowerDisplay*>(mainScreen.get());
    if (left.TotalSeconds() > 0) {
        leftTimeText = GameUtils::FormatTimeSpan(left);
        if (unLimitPowerLeftTimeTxt) unLimitPowerLeftTimeTxt->SetText(leftTimeText);
        if (display) display->SetUnLimitPowerTimeInfo(leftTimeText);
        return;
    }
    isActive = PlayerMgr::Instance() && PlayerMgr::Instance()->IsUnlimitedPowerActive();
    if (display) display->ShowLimitPowerInfo(true);
}

} // namespace Game::UI
