#pragma once

#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "game/activities/ActivityBase.h"
#include "game/activities/ActivityInfo.h"
#include "game/core/Singleton.h"
#include "game/core/types/ActivityType.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/ModuleId.h"
#include "game/net/RefreshPeriod.h"
#include "game/save/RunningActivities.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class ActivityTime_TableItem;

// Runs the timed activities of the ActivityTime schedule on the server's UTC clock: owns the
// schedule entries and one activity object per kind, and forwards the game's questions to them.
class ActivityMgr : public Singleton<ActivityMgr>, public RunningActivities {
public:
    static constexpr float kTimerSeconds = 1.0f;

    // Follows the player module's granted rewards and opened modules, and re-evaluates the states
    // after each refresh check of the server clock.
    ActivityMgr();
    ~ActivityMgr() override;

    // Builds the entries, listens for the UTC day and starts the once-a-second timer.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // One pass over every entry with the version and finished-part gates; a running entry
    // (re)starts its activity.
    void RefreshActivityStates();
    // One pass of the timer: starts entries whose time came, ends running ones whose time passed.
    void TimerPass();
    // The UTC day refresh reaches every activity object.
    void OnRefresh(RefreshPeriod period);

    // The object of the kind, running or ended; none before its kind first started.
    ActivityBase* GetActivity(ActivityType type) const;
    bool IsActivityRunning(ActivityType type) const override;
    bool IsActivityRunningWithId(ActivityType type, std::int32_t activityId) const;

    // Forwarded to the kind's object; the defaults without one.
    bool AddPoints(ActivityType type, int points) override;
    engine::DateTime GetEndTime(ActivityType type) const;
    std::string GetButtonIcon(ActivityType type) const;
    std::string GetTokenIcon(ActivityType type) const override;
    std::string GetUIName(ActivityType type) const;
    bool IsCompleted(ActivityType type) const;
    void OpenUI(ActivityType type, const std::any& argument);
    // Asks the objects in creation order; true at the first that opened its window.
    bool TryAutoPopupAny();

    const std::vector<std::unique_ptr<ActivityInfo>>& Infos() const { return activityInfos; }

private:
    // Season pass experience and premium go to the running season pass.
    void OnRewardGranted(ItemType type, std::int32_t count);
    void OnModuleOpened(ModuleId id);

    static engine::Routine StateTimer(std::uint64_t generation);
    static engine::DateTime UtcNow();
    static ActivityInfo MakeInfo(const ActivityTime_TableItem& row);
    void StartActivity(const ActivityInfo& info);
    void EndActivity(const ActivityInfo& info);
    void LogState(const ActivityInfo& info, const char* what) const;

    std::vector<std::unique_ptr<ActivityInfo>> activityInfos;
    std::vector<std::pair<ActivityType, std::unique_ptr<ActivityBase>>> activities;
    std::uint64_t timerGeneration_ = 0;
    bool listening_ = false;
};

} // namespace Game
