/*
 * Runs the season pass screen as a panel in two steps: creation binds the season data through
 * Init, and Start later opens the pass, so the data must be bound before the panel starts.
 */
#include "game/activities/BattlePassRootUI.h"

#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

void BattlePassRootUI::Init() { BindSeasonData(); }

void BattlePassRootUI::OnCreate(const std::any&) { Init(); }

void BattlePassRootUI::Start() { OpenPass(); }

bool BattlePassRootUI::BindPass() { return BindSeasonRow(); }

void BattlePassRootUI::CloseScreen() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Close(kWindow);
}

void BattlePassRootUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 110, true);
    BuildFrame(root, *root.AddComponent<BattlePassRootUI>(), &SeasonBattlePassItemUI::BuildItem);
}

} // namespace Game
