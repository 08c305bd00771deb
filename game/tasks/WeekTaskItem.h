#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/WeekTaskEntry.h"

#include <functional>
#include <vector>

namespace Game::UI {

// One week score reward with its part of the score bar; the first row also shows the
// week total and the time left.
class WeekTaskItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> taskProgressImg;
    engine::Ref<engine::ui::Text> taskScore;
    engine::Ref<engine::ui::Image> rewardImg;
    engine::Ref<engine::ui::Text> rewardCountText;
    engine::Ref<engine::GameObject> getImg;
    engine::Ref<engine::GameObject> canGetObj;
    engine::Ref<engine::GameObject> canGetRewardAni;
    engine::Ref<engine::GameObject> redPointBtnObj;
    engine::Ref<engine::GameObject> scoreObj;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::GameObject> timeInfoObj;
    engine::Ref<engine::ui::Text> leftTimeText;
    engine::Ref<engine::GameObject> tipsBtnObj;

    // Shows a copy of the entry at `index` of the thresholds, filled for the current index.
    void LoadWeekTaskItemInfo(const WeekTaskEntry& weekEntry, int rowIndex, int currentIndex,
                              const std::vector<WeekTaskEntry>& entries);
    // Tweens the bar part to `fill` in 0.1 s, then runs `onEnd`.
    void PlayProgressAni(float fill, std::function<void()> onEnd);
    // Shows the claimable marks while the score reaches the threshold unclaimed.
    void RefrehWeekTaskCanGetImg();
    // Claims a reached reward; below it a treasure box shows its tip.
    void OnGetWeekScoreBtnClick();
    // The bar fraction of this row for a total score.
    float FillFor(int totalScore) const;

    // Index in `entries` of the row a score falls on.
    static int CurrentIndex(int score, const std::vector<WeekTaskEntry>& entries);
    static void BuildTemplate(engine::GameObject& root);

    WeekTaskEntry entry;
    int index = 0;
    int current = 0;
    std::vector<WeekTaskEntry> list;

protected:
    void Awake() override;

private:
    static int TotalScore();
};

} // namespace Game::UI
