/*
 * Points the shared premium offer window at the standing module, which supplies the product id and
 * makes the purchase; with no module the id is 0 and buying does nothing.
 */
#include "game/activities/BattlePassPremuimUI.h"

#include "game/activities/BattlePassMgr.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

std::int32_t BattlePassPremuimUI::PurchaseItemId() const {
    const BattlePassMgr* module = BattlePassMgr::Instance();
    return module ? module->GetProductId() : 0;
}

void BattlePassPremuimUI::BuyPremium() {
    if (BattlePassMgr* module = BattlePassMgr::Instance()) module->BuyPremium();
}

void BattlePassPremuimUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 130, true);
    BuildFrame(root, *root.AddComponent<BattlePassPremuimUI>());
}

} // namespace Game
