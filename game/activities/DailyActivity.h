#pragma once

#include "game/activities/ActivityBase.h"
#include "game/core/types/RewardItem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class DailyActivityData;
class DailyActivity_TableItem;

// The daily activity: finished parts fill the current stage's track of steps, some of which carry
// a reward; the entry's window is cut into consecutive stages, one per DailyActivity row.
class DailyActivity : public ActivityBase {
public:
    // End of the current stage.
    engine::DateTime GetEndTime() const override;
    // The track was claimed to its end and no new point waits to be shown.
    bool IsCompleted() const override;
    // Takes the saved record and selects the stage of today.
    void Init(const ActivityInfo& info) override;
    void OnDayRefresh() override;
    // Closes the stage and clears its id.
    void OnEnd() override;
    // Adds points to the open stage; false once the track is full or claimed.
    bool AddPoints(int points) override;

    // Starts the stage that today's day count falls into.
    void SelectStage(std::int32_t activityId);
    // Opens the row's stage from the date (nothing when it is the current one).
    void StartStage(std::int32_t rowId, const engine::DateTime& date);
    // Grants every unclaimed reward step from the first unshown point up to `lastStep` (the stage's
    // count when none), each times 3 when tripled; marks the track finished when it is full.
    std::vector<RewardItem> ClaimRewards(bool tripled, std::optional<std::int32_t> lastStep = std::nullopt);
    // The reward of a step (counted from 1), none for a step without one.
    std::optional<RewardItem> GetRewardAt(std::int32_t step) const;
    bool IsRewardClaimed(std::int32_t step) const;
    // The row of the current stage, none without one.
    const DailyActivity_TableItem* StageRow() const;

    DailyActivityData* record = nullptr;
    // The record's addCount after the last accepted points; the progress bar sets it back to 0.
    std::int32_t lastAdded = 0;

private:
    static void MarkDirty();
    // Shows or hides the main screen's entrances; a new stage also redraws its daily bar.
    static void RefreshMainScreen(bool stageStarted);
};

} // namespace Game
