#pragma once

#include "game/activities/ActivityBase.h"
#include "game/core/PlaceholderCalls.h"

#include <string>

namespace Game {

// Stand-in for the season battle pass until its subsystem is built.
class SeasonBattlePassActivity : public ActivityBase {
public:
    void AddBonusExp(int n) {
        PlaceholderCalls::Record("SeasonBattlePassActivity.AddBonusExp(" + std::to_string(n) + ")");
    }
    bool HasClaimableReward() const { return false; }
    void OnPremiumBought(const std::string&, const std::string&, bool, bool) {
        PlaceholderCalls::Record("SeasonBattlePassActivity.OnPremiumBought");
    }
};

} // namespace Game
