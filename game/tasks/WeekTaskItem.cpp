/*
 * Shows one week reward as a segment of a bar that runs across the rows, and handles a tap on it.
 * A load copies the entry and the list of thresholds into the row, and the fill and the claimable
 * marks are then worked out from those copies and the live week total in TaskMgr. A tap claims a
 * reached reward through TaskMgr, while a tap on an unreached treasure box opens its tip. The
 * copies change only when the row is loaded again or its public fields are set.
 */
#include "game/tasks/WeekTaskItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardBoxTipUI.h"

namespace Game::UI {

void WeekTaskItem::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnGetWeekScoreBtnClick(); });
}

int WeekTaskItem::TotalScore() {
    TaskMgr* tasks = TaskMgr::Instance();
    // Without the manager or its bound record the total counts as 0, so a row with a positive
    // threshold shows as unreached.
    return tasks && tasks->weekTaskData ? tasks->weekTaskData->weekTaskTotalScore : 0;
}

void WeekTaskItem::LoadWeekTaskItemInfo(const WeekTaskEntry& weekEntry, int rowIndex, int currentIndex,
                                        const std::vector<WeekTaskEntry>& entries) {
    entry = weekEntry;
    index = rowIndex;
    current = currentIndex;
    // FillFor needs the threshold of the row before this one, so the whole list is kept and not
    // just the entry.
    list = entries;
    if (taskScore) taskScore->SetText(std::to_string(entry.weekTaskScore));
    const auto type = static_cast<ItemType>(entry.weekRewardType);
    // For a treasure box weekRewardValue is no amount but the argument the tip window is opened
    // with, so the count is hidden and the tip button takes its place.
    const bool box = type == ItemType::TREASURE_BOX;
    if (rewardCountText) {
        rewardCountText->SetText(box ? "1" : std::to_string(entry.weekRewardValue));
        rewardCountText->gameObject()->SetActive(!box);
        if (tipsBtnObj) tipsBtnObj->SetActive(box);
    }
    if (timeInfoObj) timeInfoObj->SetActive(index == 0);
    if (scoreObj) scoreObj->SetActive(index == 0);
    if (rewardImg) rewardImg->sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(type));
    // Rows before the current one are full, rows after it empty, and only the current one is
    // partly filled. With thresholds 20, 50 and 100 and a total of 35 the current index is 1, and
    // the rows show 1, 0.5 and 0.
    if (taskProgressImg)
        taskProgressImg->SetFillAmount(index < current ? 1.0f : index > current ? 0.0f : FillFor(TotalScore()));
    if (getImg) getImg->SetActive(entry.weekGetReward);
    RefrehWeekTaskCanGetImg();
}

// The segment starts at the previous row's threshold, or at 0 for the first row. For thresholds 20
// and 50 a total of 35 gives (35 - 20) / (50 - 20) = 0.5. A span of zero or less counts as full,
// which also avoids dividing by zero. The result is not clamped: a total of 65 gives 1.5 for the
// same row.
float WeekTaskItem::FillFor(int totalScore) const {
    const int previous = index > 0 && index <= static_cast<int>(list.size()) ? list[index - 1].weekTaskScore : 0;
    const int span = entry.weekTaskScore - previous;
    return span > 0 ? static_cast<float>(totalScore - previous) / static_cast<float>(span) : 1.0f;
}

// Expects the thresholds in ascending order. The answer is the first threshold not below the
// score, so with 20, 50 and 100 a score of 50 stays on row 1, where it fills the segment, and 51
// moves to row 2. A score at or past the last threshold stays on the last row, and an empty list
// gives 0.
int WeekTaskItem::CurrentIndex(int score, const std::vector<WeekTaskEntry>& entries) {
    if (entries.empty()) return 0;
    if (score >= entries.back().weekTaskScore) return static_cast<int>(entries.size()) - 1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].weekTaskScore >= score) return static_cast<int>(i);
    return 0;
}

void WeekTaskItem::PlayProgressAni(float fill, std::function<void()> onEnd) {
    if (!taskProgressImg) return;
    engine::tween::FillAmount(taskProgressImg.get(), fill, 0.1f)
        ->SetEase(engine::tween::Ease::Linear)
        .OnComplete([onEnd = std::move(onEnd)] {
            // The callback may be empty, so it is tested before the call.
            if (onEnd) onEnd();
        });
}

void WeekTaskItem::RefrehWeekTaskCanGetImg() {
    if (!canGetObj) return;
    // The total is read live but the claimed flag comes from the row's own copy, so a claim shows
    // here only once that copy is renewed.
    const bool claimable = TotalScore() >= entry.weekTaskScore && !entry.weekGetReward;
    canGetObj->SetActive(claimable);
    if (canGetRewardAni) canGetRewardAni->SetActive(claimable);
    if (redPointBtnObj) redPointBtnObj->SetActive(claimable);
}

void WeekTaskItem::OnGetWeekScoreBtnClick() {
    TaskMgr* tasks = TaskMgr::Instance();
    if (!tasks) return;
    // A reached threshold takes this branch for treasure boxes too, so their tip opens only while
    // the score is still short. The threshold itself is what tells TaskMgr which reward to grant.
    if (TotalScore() >= entry.weekTaskScore) {
        tasks->ClaimWeekScoreReward(entry.weekTaskScore);
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportTaskReward(2, 0, current + 1, 0, entry.weekTaskID, entry.weekRewardType,
                                        entry.weekRewardValue);
        return;
    }
    if (static_cast<ItemType>(entry.weekRewardType) != ItemType::TREASURE_BOX) return;
    UIMgr* ui = UIMgr::Instance();
    // The cast gives null when the opened window is of another type, and the tip is then left
    // unplaced.
    auto* tip = ui ? dynamic_cast<RewardBoxTipUI*>(ui->Open("RewardBoxTipUI", entry.weekRewardValue)) : nullptr;
    if (tip && tipsBtnObj) tip->SetTipPos(tipsBtnObj->transform()->position(), true);
}

void WeekTaskItem::BuildTemplate(engine::GameObject& root) {
    root.layer = 5;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 220});
    // Almost invisible, yet it gives the button a graphic to be tapped over the full 200 by 220
    // area.
    root.AddComponent<engine::ui::Image>()->color = engine::Color(1, 1, 1, 0.01f);
    root.AddComponent<engine::ui::Button>();
    auto* row = root.AddComponent<WeekTaskItem>();
    engine::Transform* at = root.transform();
    auto* bar = WindowBuilder::Panel("Progress", at, {0, -80}, {200, 24}, engine::Color(0.4f, 0.7f, 1, 1));
    // The fill amount set in LoadWeekTaskItemInfo and PlayProgressAni shows only on a filled
    // image. The bar is as wide as the row, so rows set side by side without a gap join into one
    // bar.
    bar->type = engine::ui::ImageType::Filled;
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    bar->raycastTarget = false;
    row->taskProgressImg = bar;
    row->taskScore = WindowBuilder::Label("Score", at, {0, -110}, {200, 36}, 28);
    row->rewardImg = WindowBuilder::Panel("RewardImg", at, {0, 20}, {100, 100}, engine::Color::white());
    row->rewardCountText = WindowBuilder::Label("RewardCount", at, {0, -40}, {160, 36}, 28);
    row->getImg =
        WindowBuilder::Panel("GetImg", at, {0, 20}, {110, 110}, engine::Color(0.3f, 0.8f, 0.4f, 0.7f))->gameObject();
    row->canGetObj =
        WindowBuilder::Panel("CanGet", at, {0, 20}, {120, 120}, engine::Color(1, 0.9f, 0.3f, 0.4f))->gameObject();
    // Being a child of the claimable mark, it disappears with it.
    row->canGetRewardAni =
        WindowBuilder::Rect("CanGetAni", row->canGetObj->transform(), {0, 0}, {120, 120})->gameObject();
    row->redPointBtnObj =
        WindowBuilder::Panel("RedPoint", at, {50, 70}, {30, 30}, engine::Color(1, 0.2f, 0.2f, 1))->gameObject();
    row->tipsBtnObj = WindowBuilder::Rect("TipsBtn", at, {60, -40}, {40, 40})->gameObject();
    // The row reaches from -100 to 100, so the score block at -150 stands to its left and the time
    // block at 300 to its right. LoadWeekTaskItemInfo shows both on row 0 only and does not write
    // their texts.
    row->scoreObj = WindowBuilder::Rect("ScoreRoot", at, {-150, 20}, {120, 120})->gameObject();
    WindowBuilder::Panel("ScoreImg", row->scoreObj->transform(), {0, 20}, {70, 70}, engine::Color(0.4f, 0.7f, 1, 1));
    row->scoreText = WindowBuilder::Label("ScoreText", row->scoreObj->transform(), {0, -40}, {120, 40}, 30);
    row->timeInfoObj = WindowBuilder::Rect("TimeInfo", at, {300, 100}, {300, 40})->gameObject();
    row->leftTimeText = WindowBuilder::Label("LeftTime", row->timeInfoObj->transform(), {0, 0}, {300, 40}, 28);
}

} // namespace Game::UI
