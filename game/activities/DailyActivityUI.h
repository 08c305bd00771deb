#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/activities/DailyActivityItemUI.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/types/RewardItem.h"

#include <functional>
#include <vector>

namespace Game {

class DailyActivity;
class DailyActivityData;
class DailyActivity_TableItem;

// The daily activity's claim panel on the part-finish reward screen: animates the points added
// since it was last shown, stops at each reward step for its claim (tripled after a rewarded
// video, or always when no video is offered) and then leads on through the reward screen.
class DailyActivityUI : public engine::MonoBehaviour {
public:
    static constexpr float kStepPause = 1.0f;
    static constexpr int kFillSteps = 20;
    static constexpr float kFillStepSeconds = 0.02f;
    static constexpr float kWindowWait = 0.1f;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::Text> timeTxt;
    engine::Ref<engine::ui::Image> progressImg;
    engine::Ref<engine::ui::Button> continueBtn, claimBtn, adBtn;
    std::vector<engine::Ref<DailyActivityItemUI>> itemList;
    // The reward screen's way on; run when the panel is done (or has nothing to show).
    std::function<void()> onExit;

    DailyActivity* activity = nullptr;
    DailyActivityData* record = nullptr;
    const DailyActivity_TableItem* stageRow = nullptr;
    bool adEnabled = false;
    bool tripled = false;
    std::vector<RewardItem> pendingRewards;

    // Grants the step on screen and shows it in the reward pop-up.
    void OnClaimBtnClick() { Claim(); }
    // Shows a rewarded video; a rewarded one claims the step tripled.
    void OnADBtnClick();
    void OnAdResult(AdShowResult result, int code);
    // The grant of a watched video.
    void OnVideoRewarded();

    // A panel of `steps` cells under the parent.
    static DailyActivityUI* Build(engine::Transform* parent, int steps);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FillRewardCells();
    void RefreshCountdown();
    void ShowButtons(bool claim, bool ad, bool proceed);
    engine::Routine PlayProgress();
    void Claim();
    engine::Routine AfterClaim();
    void Exit();
    void MarkDirty();

    float countdownSeconds_ = 0.0f;
    int shownStep_ = 0;
};

} // namespace Game
