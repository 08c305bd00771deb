#pragma once

#include "game/activities/SeasonBattlePassPremuimUI.h"

namespace Game {

// The standing pass's premium offer: the product's price and the buy button of the standing
// module; closes once premium arrived.
class BattlePassPremuimUI : public SeasonBattlePassPremuimUI {
public:
    static void BuildTemplate(engine::GameObject& root);

protected:
    bool BindPass() override { return true; }
    std::int32_t PurchaseItemId() const override;
    void BuyPremium() override;
    void RefreshCountdown() override {}
};

} // namespace Game
