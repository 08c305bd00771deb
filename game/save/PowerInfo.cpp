/*
 * Shows the player's energy and the countdown to the next point, reading both from PowerMgr.
 * Update gathers frame time and about once a second calls UpdateRecoverTime, which also drives
 * regeneration and redraws the texts. Currency events refresh the count in between.
 */
#include "game/save/PowerInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/UITweens.h"
#include "game/core/utils/GameUtils.h"
#include "game/save/PowerMgr.h"

namespace Game::UI {

namespace {

std::string CountText(const PowerMgr& power) {
    return engine::Format("{0}/{1}", power.GetPower(), power.GetMaxPower());
}

} // namespace

void PowerInfo::InitPlayerPower() {
    SetPowerRecoverTimeTxtActive();
    RefreshCount();
}

// Hides the countdown at full energy. Otherwise it only stores the remaining seconds; the next
// UpdateRecoverTime makes the text visible.
void PowerInfo::SetPowerRecoverTimeTxtActive() {
    PowerMgr* power = PowerMgr::Instance();
    if (!powerRecoverTimeTxt || !power) return;
    if (power->IsPowerFull()) {
        powerRecoverTimeTxt->gameObject()->SetActive(false);
        powerRecoverTimeTxt->SetText("00:00");
    } else {
        shownRecoverSeconds = power->secondsToNextPoint;
    }
}

void PowerInfo::RefreshCount() {
    if (PowerMgr* power = PowerMgr::Instance(); power && powerHaveTxt) powerHaveTxt->SetText(CountText(*power));
}

void PowerInfo::DoHavePowerAni() {
    if (PowerMgr* power = PowerMgr::Instance(); power && powerHaveTxt)
        engine::tween::TextTo(powerHaveTxt.get(), CountText(*power), 0.5f, true);
}

void PowerInfo::OnEvent(GameEventId id, const std::any&) {
    if (id != GameEventId::CURRENCY) return;
    SetPowerRecoverTimeTxtActive();
    RefreshCount();
}

void PowerInfo::Update() {
    tickAccumulator += engine::Time::deltaTime();
    if (tickAccumulator < 1.0f) return;
    UpdateRecoverTime();
    // Restarts from zero, so the excess is dropped: a tick at 1.02 seconds does not carry over
    // 0.02.
    tickAccumulator = 0.0f;
}

void PowerInfo::UpdateRecoverTime() {
    PowerMgr* power = PowerMgr::Instance();
    if (!power) return;
    isFull = power->IsPowerFull();
    if (isFull) return;
    power->RegenPower(true);
    // Read again because RegenPower may have just added the last missing point.
    isFull = power->IsPowerFull();
    if (!powerRecoverTimeTxt) return;
    if (isFull) {
        powerRecoverTimeTxt->SetText("00:00");
        powerRecoverTimeTxt->gameObject()->SetActive(false);
        return;
    }
    shownRecoverSeconds = power->secondsToNextPoint;
    powerRecoverTimeTxt->gameObject()->SetActive(true);
    powerRecoverTimeTxt->SetText(GameUtils::FormatSeconds(shownRecoverSeconds));
    RefreshCount();
}

} // namespace Game::UI
