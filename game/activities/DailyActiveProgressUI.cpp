/*
 * Draws one half of the current stage's track in a row of reusable cells and plays the newest
 * point. Init caches the activity, its saved record and its table row, sizes the row, then either
 * draws a still state or draws the state before the last point and animates that point. When the
 * point fills the first half, the animation hands over to the switch that resets the cells for the
 * second. DailyActivity runs Init again when a stage starts, which replaces the cached row.
 */
#include "game/activities/DailyActiveProgressUI.h"

#include "game/activities/ActivityMgr.h"
#include "game/activities/DailyActivity.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/save/DailyActivityData.h"
#include "game/tables/DailyActivity_TableItem.h"

namespace Game {

namespace {

constexpr float kCellSpacing = 130.0f;

void PlaySound(const std::string& clip) {
    if (Audio::SoundEffectManager* sounds = Audio::SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

void SetAnimator(const engine::Ref<engine::Animator>& animator, bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

} // namespace

// Integer division: a maxCount of 10 gives 5 cells, used for steps 1 to 5 and then 6 to 10.
// Without a row it is 0, so ShowProgress has no cell to draw and does not touch activity.
int DailyActiveProgressUI::Half() const { return stageRow ? stageRow->maxCount / 2 : 0; }

bool DailyActiveProgressUI::IsRewardStep(int step) const { return activity && activity->GetRewardAt(step).has_value(); }

// Cells are added but not removed: those beyond count are hidden and wait for a longer stage. The
// row is centred on x 0, so for 5 cells first is -130 * 4 / 2 = -260 and the last one lands at
// 260.
void DailyActiveProgressUI::EnsureCells(int count) {
    while (static_cast<int>(itemList.size()) < count) itemList.emplace_back(DailyActivityItemUI::Build(transform(), 0));
    const float first = -kCellSpacing * static_cast<float>(count - 1) / 2.0f;
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        if (!itemList[i]) continue;
        itemList[i]->gameObject()->SetActive(static_cast<int>(i) < count);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(itemList[i]->transform()))
            rect->SetAnchoredPosition({first + kCellSpacing * static_cast<float>(i), 0});
    }
}

void DailyActiveProgressUI::Init() {
    ActivityMgr* activities = ActivityMgr::Instance();
    activity =
        activities ? dynamic_cast<DailyActivity*>(activities->GetActivity(ActivityType::DailyActivity)) : nullptr;
    record = activity ? activity->record : nullptr;
    stageRow = activity ? activity->StageRow() : nullptr;
    if (!activity || !record || !stageRow) return;
    EnsureCells(Half());
    const int points = record->stageCount;
    // With no point to animate, a count equal to the half goes straight to the second half;
    // ShowProgress would draw the full first half instead.
    if (activity->lastAdded <= 0) {
        if (points == Half())
            StartCoroutine(SwitchToSecondHalf());
        else
            ShowProgress(points);
        return;
    }
    // Draws the track without the newest point, which AnimateNewPoint then adds. Clearing
    // lastAdded keeps a later Init from replaying it and lets IsCompleted turn true.
    ShowProgress(points - 1);
    activity->lastAdded = 0;
    StartCoroutine(AnimateNewPoint());
}

void DailyActiveProgressUI::ShowProgress(int points) {
    const int half = Half();
    for (int i = 0; i < half && i < static_cast<int>(itemList.size()); ++i) {
        DailyActivityItemUI* cell = itemList[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        SetAnimator(cell->itemAnim, false);
        // With a half of 5, 5 points still show steps 1 to 5, while 7 points show steps 6 to 10
        // with 6 and 7 finished.
        const int step = (points > half ? i + half : i) + 1;
        if (cell->finishObj) cell->finishObj->SetActive(step <= points);
        const std::optional<RewardItem> reward = activity->GetRewardAt(step);
        const bool shown = reward && !activity->IsRewardClaimed(step);
        if (cell->rewardObj) cell->rewardObj->SetActive(shown);
        if (!shown) continue;
        cell->LoadRewardInfo(reward->itemType, reward->count, false);
        SetAnimator(cell->rewardAnim, false);
    }
}

engine::Routine DailyActiveProgressUI::AnimateNewPoint() {
    isAnimating = true;
    const int points = record->stageCount;
    const int half = Half();
    // Turns the 1-based point into a cell index within its half: with a half of 5, point 5 is cell
    // 4 and point 7 is cell 1. A count of 0 gives -1 and ends the routine below.
    const int index = points > half ? points - 1 - half : points - 1;
    if (index < 0 || index >= static_cast<int>(itemList.size()) || !itemList[static_cast<std::size_t>(index)]) {
        isAnimating = false;
        co_return;
    }
    DailyActivityItemUI* cell = itemList[static_cast<std::size_t>(index)].get();
    if (IsRewardStep(points) && cell->rewardObj) cell->rewardObj->SetActive(true);
    SetAnimator(cell->itemAnim, true);
    PlaySound("progress_UP1");
    if (cell->rewardObj && cell->rewardObj->activeSelf()) {
        co_await engine::WaitForSeconds(kRewardDelay);
        SetAnimator(cell->rewardAnim, true);
    }
    co_await engine::WaitForSeconds(kPointSeconds);
    // Cleared before the switch, so that OnDisable does not redraw the first half over it.
    isAnimating = false;
    if (points == half) co_await SwitchToSecondHalf();
}

engine::Routine DailyActiveProgressUI::SwitchToSecondHalf() {
    isAnimating = false;
    const int half = Half();
    for (int i = 0; i < static_cast<int>(itemList.size()); ++i) {
        DailyActivityItemUI* cell = itemList[static_cast<std::size_t>(i)].get();
        if (!cell || !cell->rewardObj) continue;
        cell->rewardObj->SetActive(false);
        if (!IsRewardStep(i + half + 1)) continue;
        cell->rewardObj->SetActive(true);
        SetAnimator(cell->rewardAnim, true);
    }
    // The reward animators enabled above get the rest of this frame to run before the loop below
    // turns them off again.
    co_await engine::WaitForEndOfFrame();
    for (int i = 0; i < static_cast<int>(itemList.size()); ++i) {
        DailyActivityItemUI* cell = itemList[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        SetAnimator(cell->itemAnim, false);
        SetAnimator(cell->rewardAnim, false);
        if (cell->progressImg) cell->progressImg->SetFillAmount(0.0f);
        if (cell->finishObj) cell->finishObj->SetActive(false);
        if (const std::optional<RewardItem> reward = activity->GetRewardAt(i + half + 1))
            cell->LoadRewardInfo(reward->itemType, reward->count, false);
    }
}

void DailyActiveProgressUI::OnDisable() {
    // An animation cut short is replaced by its end state, drawn with the full count so that the
    // newest point shows as finished.
    if (!isAnimating || !record) return;
    isAnimating = false;
    ShowProgress(record->stageCount);
}

} // namespace Game
