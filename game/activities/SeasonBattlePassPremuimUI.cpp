#include "game/activities/SeasonBattlePassPremuimUI.h"

#include "engine/core/Time.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/ServerTimeMgr.h"
#include "game/ui/HintDialog.h"
#include "game/ui/WindowBuilder.h"

namespace Game {

void SeasonBattlePassPremuimUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(buyBtn, this, &SeasonBattlePassPremuimUI::OnBuyBtnClick);
    UI::HintDialog::Wire(closeBtn, this, &SeasonBattlePassPremuimUI::OnCloseBtnClick);
}

void SeasonBattlePassPremuimUI::OnCreate(const std::any&) {
    seasonPass = SeasonBattlePassActivity::Current();
    if (!SeasonBattlePassActivity::SeasonRow(SeasonBattlePassActivity::SeasonRecord())) return;
    RefreshCountdown();
}

void SeasonBattlePassPremuimUI::RefreshCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    const ActivityMgr* activities = ActivityMgr::Instance();
    if (timeTxt && time && activities)
        timeTxt->SetText(GameUtils::FormatTimeSpan(activities->GetEndTime(ActivityType::BattlePass) - time->UtcNow()));
}

void SeasonBattlePassPremuimUI::OnUpdate() {
    if (!timerOn) return;
    timerAccum += engine::Time::deltaTime();
    if (timerAccum < 1.0f) return;
    RefreshCountdown();
    timerAccum -= 1.0f;
}

void SeasonBattlePassPremuimUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id == GameEventId::BATTLEPASS_PREMUIM) Close();
}

void SeasonBattlePassPremuimUI::OnBuyBtnClick() {
    if (seasonPass) seasonPass->BuyPremium();
}

void SeasonBattlePassPremuimUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    WindowBuilder::MakeWindowRoot(root, 130, true);
    auto* window = root.AddComponent<SeasonBattlePassPremuimUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 900}, engine::Color::white());
    window->timeTxt = WindowBuilder::Label("Time", panel->transform(), {0, 350}, {400, 60}, 36);
    window->priceTxt = WindowBuilder::Label("Price", panel->transform(), {0, -250}, {300, 60}, 40, "$");
    window->buyBtn = WindowBuilder::TextButton("BuyBtn", panel->transform(), {0, -350}, {400, 120}, "Buy");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel->transform(), {400, 400}, {100, 100}, "X");
}

} // namespace Game
