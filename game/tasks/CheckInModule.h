#pragma once

#include "game/core/Singleton.h"
#include "game/core/types/RewardItem.h"
#include "game/net/RefreshPeriod.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class SevenDayReward_TableItem;

// The seven-day check-in: one more day opens per new server day, and the player claims the
// next day's reward while fewer days are claimed than opened. Also keeps whether each day's
// plate animation was shown.
class CheckInModule : public Singleton<CheckInModule> {
public:
    static constexpr const char* kSyncOldKey = "CheckInSyncOld";
    static constexpr const char* kAnimKey = "PlayRewardAniKey";

    // Follows the player module's progress checks (from 3 finished parts a new day opens one more
    // day) and moves its first-run keys when the player is copied into the store.
    CheckInModule();
    ~CheckInModule() override;

    // Listens to the UTC-day refresh, takes the reward row and moves older saves' open days.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // A new UTC day opens one more day and redraws an open check-in window.
    void OnRefresh(RefreshPeriod period);
    // Opens one day when the last opening was on an earlier UTC day.
    void RefreshDay();
    // Grants the next day's reward and counts it claimed; none past the last reward.
    std::optional<RewardItem> ClaimToday();
    // Copies the device's check-in keys into the account store.
    void MoveLocalKeys();

    bool IsUnlocked() const;
    bool IsFinished() const;
    bool IsActive() const;
    bool CanClaim() const;
    int GetClaimedDay() const;
    int GetOpenDay() const;
    const std::vector<RewardItem>* GetRewardList() const;
    bool IsRewardAnimPlayed(int day) const;
    // Stores that the day's plate animation was shown.
    void SetRewardAnimPlayed(int day);
    std::string GetFinalRewardModelName() const;
    // The whole days from the player's creation date to the login date, plus 1.
    static int PlayDay();

    SevenDayReward_TableItem* rewardRow = nullptr;

private:
    void OnProgressChecked(std::int32_t parts);

    static std::string AnimKey(int day);
    void OpenOneDay();
};

} // namespace Game
