/*
 * Binds the season row's widgets to the standing module's record and sends its claims there, and
 * hides the ad button on every row it builds.
 */
#include "game/activities/BattlePassItemUI.h"

#include "game/activities/BattlePassMgr.h"

#include <algorithm>

namespace Game {

bool BattlePassItemUI::BindPass() {
    const BattlePassMgr* module = BattlePassMgr::Instance();
    passData_ = module ? module->passData : nullptr;
    if (!passData_) return false;
    // Stays at least 1 even while the module's expLevel is still 0.
    expLevel_ = std::max(module->expLevel, 1);
    return true;
}

bool BattlePassItemUI::ClaimLevel(bool premium) {
    BattlePassMgr* module = BattlePassMgr::Instance();
    return module && module->ClaimLevelReward(Level(), premium);
}

void BattlePassItemUI::BuildItem(engine::GameObject& root) {
    auto* row = root.AddComponent<BattlePassItemUI>();
    BuildWidgets(root, *row);
    if (row->claimADBtn) row->claimADBtn->gameObject()->SetActive(false);
}

} // namespace Game
