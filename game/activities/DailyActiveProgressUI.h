#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "game/activities/DailyActivityItemUI.h"

#include <vector>

namespace Game {

class DailyActivity;
class DailyActivityData;
class DailyActivity_TableItem;

// The main screen's daily activity bar: half of the track at a time, the newest point animated,
// switching to the second half when the first is full.
class DailyActiveProgressUI : public engine::MonoBehaviour {
public:
    static constexpr float kRewardDelay = 1.0f;
    static constexpr float kPointSeconds = 2.0f;

    std::vector<engine::Ref<DailyActivityItemUI>> itemList;
    DailyActivity* activity = nullptr;
    DailyActivityData* record = nullptr;
    const DailyActivity_TableItem* stageRow = nullptr;
    bool isAnimating = false;

    // Takes the activity's stage and shows it, animating a point added since the last showing.
    void Init();
    // Shows the half of the track that holds `points`, its finished steps and unclaimed rewards.
    void ShowProgress(int points);

protected:
    void Start() override { Init(); }
    void OnDisable() override;

private:
    int Half() const;
    void EnsureCells(int count);
    bool IsRewardStep(int step) const;
    engine::Routine AnimateNewPoint();
    engine::Routine SwitchToSecondHalf();
};

} // namespace Game
