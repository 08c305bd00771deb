/*
 * Puts the standing pass behind the season pass screen: BindPass hands over the record and its
 * level limits, and the other overrides send experience and saving to BattlePassMgr.
 */
#include "game/activities/BattlePassUI.h"

#include "game/activities/BattlePassItemUI.h"
#include "game/activities/BattlePassMgr.h"
#include "game/core/window/WindowBuilder.h"

#include <algorithm>

namespace Game {

bool BattlePassUI::BindPass() {
    const BattlePassMgr* module = BattlePassMgr::Instance();
    passData = module ? module->passData : nullptr;
    if (!passData) return false;
    group_ = BattlePassMgr::kInfoRow;
    topLevel_ = module->maxLevel;
    // A module value of 0 or less becomes 1, so the screen gets a positive level length.
    expLevel_ = std::max(module->expLevel, 1);
    return true;
}

bool BattlePassUI::AddOneExp() {
    BattlePassMgr* module = BattlePassMgr::Instance();
    return module && module->AddExp(1);
}

void BattlePassUI::SaveRecord() {
    if (const BattlePassMgr* module = BattlePassMgr::Instance()) module->Save();
}

void BattlePassUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 110, true);
    BuildFrame(root, *root.AddComponent<BattlePassUI>(), &BattlePassItemUI::BuildItem);
}

} // namespace Game
