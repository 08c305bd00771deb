#pragma once

#include "game/activities/SeasonBattlePassItemUI.h"

namespace Game {

// One level row of the standing pass: the season row's widgets over the standing module's record;
// its free reward is never taken by an ad.
class BattlePassItemUI : public SeasonBattlePassItemUI {
public:
    // The row template under the list's content.
    static void BuildItem(engine::GameObject& root);

protected:
    bool BindPass() override;
    bool AdOffered() const override { return false; }
    bool ClaimLevel(bool premium) override;
};

} // namespace Game
