#pragma once

#include "game/activities/SeasonBattlePassUI.h"

namespace Game {

// The standing pass screen: the season screen's header, level list, fixed top row and point
// animation over the standing module's record (level group 1), without countdown or guides.
class BattlePassUI : public SeasonBattlePassUI {
public:
    static void BuildTemplate(engine::GameObject& root);

    void RefreshCountdown() override {}

protected:
    bool BindPass() override;
    bool PointsWaitForGuide() const override { return false; }
    void ScheduleFirstVisit() override {}
    bool TakePointGuide() override { return false; }
    bool AddOneExp() override;
    void SaveRecord() override;
    void AfterPoints() override {}
    const char* SkipWindow() const override { return "BattlePassSkipLevelUI"; }
    std::string PremiumWindow() const override { return "BattlePassPremuimUI"; }
};

} // namespace Game
