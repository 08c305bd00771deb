#pragma once

#include "game/activities/ActivityBase.h"

#include <cstdint>
#include <string>

namespace Game {

class BattlePassData;
class BattlePassInfo_TableItem;

// The season battle pass: one schedule entry is one season of levels; finished parts add pending
// points, the pass screen turns them into experience, and each reached level offers a free and a
// premium reward.
class SeasonBattlePassActivity : public ActivityBase {
public:
    static constexpr int kSeasonProduct = 18;

    engine::DateTime GetEndTime() const override;
    bool IsCompleted() const override;
    // Takes the season record and row; another season's record starts the season afresh.
    void Init(const ActivityInfo& info) override;
    std::string GetTokenIcon() const override;
    std::string GetUIName() const override;
    void OpenUI(const std::any& argument) override;
    // Closes the season: the record keeps its levels and claims, the pass window closes.
    void OnEnd() override;
    // Pending points while the season is open and unfinished.
    bool AddPoints(int points) override;
    std::string GetButtonIcon() const override;

    // Adds pending points whatever the season's state.
    void AddBonusExp(int points);
    // True when a level was gained.
    bool AddExp(int experience);
    bool ApplyExp(int total);
    bool CheckFinished();
    std::int32_t GetSkipAllCost() const;
    // Pays the diamonds and leaves the pass below its last level with 25 pending points; false
    // when finished, nothing to skip or short of diamonds.
    bool SkipAllLevels();
    bool HasClaimableReward() const;
    // Grants a reached level's free or premium reward once; a premium claim without premium
    // opens the premium offer instead.
    bool ClaimLevelReward(int level, bool premium);
    // Reports the click and asks the purchase service for the season product.
    void BuyPremium();
    // The purchase service's answer: success delivers premium with its reward window.
    void OnPurchaseResult(bool success, const std::string& message);
    // Unlocks premium claims; the reward window's close tells the pass screens.
    void OnPremiumBought(const std::string& product, const std::string& order, bool showReward, bool report);

    // What the pass screens bind: the player's season record, the activity object and the
    // BattlePassInfo row of the record's season (each none when missing).
    static BattlePassData* SeasonRecord();
    static SeasonBattlePassActivity* Current();
    static BattlePassInfo_TableItem* SeasonRow(const BattlePassData* record);

    BattlePassData* passData = nullptr;
    BattlePassInfo_TableItem* passInfo = nullptr;

private:
    void EnterSeason(const ActivityInfo& info);
    static void MarkDirty();
};

} // namespace Game
