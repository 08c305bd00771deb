#pragma once

#include "game/activities/SeasonBattlePassSkipLevelUI.h"

namespace Game {

// The standing pass's skip screen: the season skip screen over the standing module.
class BattlePassSkipLevelUI : public SeasonBattlePassSkipLevelUI {
public:
    static void BuildTemplate(engine::GameObject& root);

protected:
    bool BindPass() override;
    void ShowLevels() override;
};

} // namespace Game
