/*
 * Feeds the skip screen taken over from the season pass with the standing pass's cost, skip action
 * and remaining levels, which all come from BattlePassMgr.
 */
#include "game/activities/BattlePassSkipLevelUI.h"

#include "game/activities/BattlePassMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/BattlePassData.h"

namespace Game {

bool BattlePassSkipLevelUI::BindPass() {
    BattlePassMgr* module = BattlePassMgr::Instance();
    if (!module || !module->passData) return false;
    // Both callbacks keep the raw module pointer, so the module has to outlive them.
    skipCost = [module] { return module->GetSkipAllCost(); };
    skipAll = [module] { return module->SkipAllLevels(); };
    return true;
}

void BattlePassSkipLevelUI::ShowLevels() {
    const BattlePassMgr* module = BattlePassMgr::Instance();
    // With maxLevel 30 and level 12 the text is given 18.
    if (levelTxt && module && module->passData)
        levelTxt->SetText(
            LocalizationMgr::GetTextFormat("Activity_BP_pop_skiptext", module->maxLevel - module->passData->level));
}

void BattlePassSkipLevelUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 130, true);
    BuildFrame(root, *root.AddComponent<BattlePassSkipLevelUI>());
}

} // namespace Game
